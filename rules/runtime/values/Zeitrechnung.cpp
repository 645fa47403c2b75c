/*
 * Adds calendar units to a point in time, counts the whole units between two points and extracts
 * single parts. Years and months follow the calendar, while all other units are converted to
 * seconds. The two directions rely on each other: adding a duration takes its limits from the
 * difference, and counting years or months verifies its estimate by adding. This does not recurse
 * endlessly, because adding years or months never asks for a difference.
 */
#include "rules/runtime/values/Zeitrechnung.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

namespace gregorian = boost::gregorian;

constexpr std::int64_t monateImJahr = 12;

/// For the units of a fixed length.
std::int64_t sekundenJe(Zeiteinheit einheit) {
    switch (einheit) {
    case Zeiteinheit::tag: return std::int64_t{24} * 60 * 60;
    case Zeiteinheit::stunde: return std::int64_t{60} * 60;
    case Zeiteinheit::minute: return 60;
    default: return 1;
    }
}

/// Tests before it adds, so that no amount can overflow.
void pruefeBereich(std::int64_t anzahl, std::int64_t hoechstensZurueck, std::int64_t hoechstensVor) {
    if (anzahl < hoechstensZurueck || anzahl > hoechstensVor)
        throw gregorian::bad_year();
}

// Numbers the months continuously from year 0, so that differences cross year ends: January 2024
// is 2024 * 12 + 0 = 24288.
std::int64_t laufenderMonat(Zeitpunkt zeitpunkt) {
    return zeitpunkt.date().year() * monateImJahr + zeitpunkt.date().month() - 1;
}

Zeitpunkt addiereJahre(Zeitpunkt zeitpunkt, std::int64_t jahre) {
    const std::int64_t jahr = zeitpunkt.date().year();
    pruefeBereich(jahre, erstesJahr - jahr, letztesJahr - jahr);
    // The range check must come first: it limits the amount to 8599 either way, so the cast to int
    // loses nothing.
    return zeitpunkt + gregorian::years(static_cast<int>(jahre));
}

Zeitpunkt addiereMonate(Zeitpunkt zeitpunkt, std::int64_t monate) {
    const std::int64_t monat = laufenderMonat(zeitpunkt);
    // The limits are January 1400 and December 9999 as running months, the latter being 10000 * 12
    // - 1 = 119999.
    pruefeBereich(monate, erstesJahr * monateImJahr - monat, (letztesJahr + 1) * monateImJahr - 1 - monat);
    // The library moves the end of a month to the end of a month; the rules keep the day.
    const Zeitpunkt ziel = zeitpunkt + gregorian::months(static_cast<int>(monate));
    // 28 February 2023 plus one month comes back as 31 March, and 31 - 28 = 3 days are taken off
    // again. When the target month is shorter, the difference is negative and max leaves the date
    // alone.
    return ziel - gregorian::days(std::max(0, ziel.date().day() - zeitpunkt.date().day()));
}

Zeitpunkt addiereDauer(Zeitpunkt zeitpunkt, std::int64_t anzahl, Zeiteinheit einheit) {
    // Both limits are whole units truncated toward zero, so the largest permitted step still ends
    // inside the calendar.
    pruefeBereich(anzahl, differenzInEinheit(zeitpunkt, Zeitpunkt(boost::posix_time::min_date_time), einheit),
                  differenzInEinheit(zeitpunkt, Zeitpunkt(boost::posix_time::max_date_time), einheit));
    return zeitpunkt + boost::posix_time::seconds(anzahl * sekundenJe(einheit));
}

/// For years and months.
std::int64_t volleEinheiten(Zeitpunkt von, Zeitpunkt bis, Zeiteinheit einheit) {
    if (bis < von)
        return -volleEinheiten(bis, von, einheit);
    // Counts the calendar years or months touched, ignoring day and time, so the estimate is at
    // most one too high.
    const std::int64_t angebrochene = einheit == Zeiteinheit::jahr ? bis.date().year() - von.date().year()
                                                                   : laufenderMonat(bis) - laufenderMonat(von);
    // From 20 May 2020 to 19 May 2023 the estimate is 3, but adding 3 years gives 20 May 2023,
    // which is past the end, so 2 remain.
    return bis < addiereZeit(von, angebrochene, einheit) ? angebrochene - 1 : angebrochene;
}

} // namespace

Zeitpunkt addiereZeit(Zeitpunkt zeitpunkt, std::int64_t anzahl, Zeiteinheit einheit) {
    switch (einheit) {
    case Zeiteinheit::jahr: return addiereJahre(zeitpunkt, anzahl);
    case Zeiteinheit::monat: return addiereMonate(zeitpunkt, anzahl);
    default: return addiereDauer(zeitpunkt, anzahl, einheit);
    }
}

std::int64_t differenzInEinheit(Zeitpunkt von, Zeitpunkt bis, Zeiteinheit einheit) {
    if (einheit == Zeiteinheit::jahr || einheit == Zeiteinheit::monat)
        return volleEinheiten(von, bis, einheit);
    // Integer division truncates toward zero: 36 hours backward are -129600 / 86400 = -1 day.
    return (bis - von).total_seconds() / sekundenJe(einheit);
}

std::int64_t bestandteil(Zeitpunkt zeitpunkt, Zeiteinheit einheit) {
    switch (einheit) {
    case Zeiteinheit::jahr: return zeitpunkt.date().year();
    case Zeiteinheit::monat: return zeitpunkt.date().month();
    case Zeiteinheit::tag: return zeitpunkt.date().day();
    case Zeiteinheit::stunde: return zeitpunkt.time_of_day().hours();
    case Zeiteinheit::minute: return zeitpunkt.time_of_day().minutes();
    default: return zeitpunkt.time_of_day().seconds();
    }
}

} // namespace ombrelrules_45_0
