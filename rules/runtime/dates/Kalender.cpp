/*
 * Tests days, months and times before a date is built from them, because the date type throws for
 * a day that does not exist. Numbers out of range thus end as not-a-date-time. Two-digit years are
 * read relative to today's German date, so the same digits can mean another year later on.
 */
#include "rules/runtime/dates/Kalender.h"

#include "rules/runtime/dates/DeutscheZeit.h"

#include <array>

namespace ombrelrules_45_0 {
namespace {

constexpr std::array<std::int32_t, 12> tageImMonat{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool liegtZwischen(std::int64_t wert, std::int64_t kleinster, std::int64_t groesster) {
    return wert >= kleinster && wert <= groesster;
}

} // namespace

bool istTagGueltig(std::int64_t tag, std::int64_t monat, std::int32_t jahr) {
    // The month is tested first because it becomes an index into the table below.
    if (!liegtZwischen(monat, 1, 12))
        return false;
    // In 2023 February ends at 28 + 0, in 2024 at 28 + 1, so only the latter has a 29th.
    const std::int32_t schalttag = monat == boost::date_time::Feb ? schalttagImJahr(jahr) : 0;
    return liegtZwischen(tag, 1, tageImMonat[static_cast<std::size_t>(monat - 1)] + schalttag);
}

Kalendertag monatsende(Kalendertag tag) {
    return tag.end_of_month();
}

std::int32_t vierstelligesJahr(std::int32_t zweistelligesJahr) {
    const std::int32_t aktuellesJahr = getAktuellesJahr();
    const std::int32_t jahr = aktuellesJahr / 100 * 100 + zweistelligesJahr;
    // If the current year is 2024, 24 stays 2024, while 25 first gives 2025 and then 1925.
    return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

Zeitpunkt datumAusTagMonatJahr(std::int64_t tag, std::int64_t monat, std::int64_t jahr) {
    // The year's range is tested before it is narrowed, so a huge number cannot be cut down to a
    // valid year.
    if (!liegtZwischen(jahr, erstesJahr, letztesJahr) || !istTagGueltig(tag, monat, static_cast<std::int32_t>(jahr)))
        return {};
    return Zeitpunkt(Kalendertag(static_cast<std::uint16_t>(jahr), static_cast<std::uint16_t>(monat),
                                 static_cast<std::uint16_t>(tag)));
}

Zeitpunkt uhrzeitAusStundeMinuteSekunde(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
    if (!liegtZwischen(stunde, 0, 23) || !liegtZwischen(minute, 0, 59) || !liegtZwischen(sekunde, 0, 59))
        return {};
    return {Kalendertag(standardJahr, 1, 1), boost::posix_time::time_duration(stunde, minute, sekunde)};
}

Zeitpunkt datumMitUhrzeit(Zeitpunkt datum, Zeitpunkt uhrzeit) {
    if (datum.is_not_a_date_time() || uhrzeit.is_not_a_date_time())
        return {};
    return {datum.date(), uhrzeit.time_of_day()};
}

} // namespace ombrelrules_45_0
