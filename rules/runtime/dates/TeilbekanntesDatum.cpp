/*
 * Finds, reads and replaces single parts of a date text, guided by its format, and completes dates
 * whose parts are open or absent. Each access locates the part anew, so a replacement of another
 * width does not upset later ones. Completing goes from the month to the day, because the last day
 * can only be computed once the month is set. Text and format must be changed together, or the
 * parts are no longer found.
 */
#include "rules/runtime/dates/TeilbekanntesDatum.h"

#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/text/Strings.h"

#include <boost/date_time/posix_time/posix_time_duration.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

constexpr auto jahr = Datumsbestandteil::jahr;
constexpr auto monat = Datumsbestandteil::monat;
constexpr auto tag = Datumsbestandteil::tag;
constexpr auto stunde = Datumsbestandteil::stunde;

/// A year that sorts after all that a filing names.
constexpr std::uint16_t fernesJahr = 4000;

/// Where a part stands in a date text.
struct Stelle {
    std::size_t position;
    std::size_t laenge;
};

std::optional<Stelle> stelleNachBreite(const DatumMitFormat& datum, Datumsbestandteil teil) {
    const std::size_t anfang = datum.format.find(teil.getKennung());
    // Without separators, a part has the same place in the text as in the format: the month of
    // "ddMMyyyy" begins at 2 and ends before 4.
    const std::size_t ende = datum.format.rfind(teil.getKennung()) + 1;
    if (ende > datum.text.size())
        return std::nullopt;
    return Stelle{anfang, ende - anfang};
}

std::optional<Stelle> stelleNachTrenner(const DatumMitFormat& datum, Datumsbestandteil teil, char trenner) {
    std::size_t anfang = 0;
    // Skips as many separators as precede the part in the format, so the widths may differ: in
    // "5.3.2024" the month is found at position 2 with length 1.
    for (std::size_t davor = indexDesBestandteils(datum.format, trenner, teil); davor > 0; --davor) {
        const std::size_t naechster = datum.text.find(trenner, anfang);
        if (naechster == std::string::npos)
            return std::nullopt;
        anfang = naechster + 1;
    }
    // The last part has no separator behind it and reaches to the end of the text.
    return Stelle{anfang, std::min(datum.text.find(trenner, anfang), datum.text.size()) - anfang};
}

std::optional<Stelle> finde(const DatumMitFormat& datum, Datumsbestandteil teil) {
    // Both searches below need a format that has the part: one would calculate with npos, the
    // other would throw.
    if (!teil.istEnthaltenIn(datum.format))
        return std::nullopt;
    const std::string trenner = ersterTrenner(datum.format);
    return trenner.empty() ? stelleNachBreite(datum, teil) : stelleNachTrenner(datum, teil, trenner.front());
}

void stelleVoran(DatumMitFormat& datum, std::string_view text, std::string_view format) {
    // The format's own separator is reused, so "02.2024" becomes "01.02.2024". If it has none,
    // "2024" becomes "122024" with the format "MMyyyy".
    const std::string trenner = ersterTrenner(datum.format);
    datum.text = std::string(text) + trenner + datum.text;
    datum.format = std::string(format) + trenner + datum.format;
}

void rueckeAufMonatsende(DatumMitFormat& datum) {
    // The date must already have a day that can be parsed, since the month's end is computed from
    // the parsed date.
    setzeBestandteil(datum, tag, letzterTagDesMonats(datum));
}

} // namespace

std::size_t indexDesBestandteils(std::string_view format, char trenner, Datumsbestandteil teil) {
    if (!teil.istEnthaltenIn(format) || trenner == teil.getKennung())
        throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(format) + ", " + trenner);
    return static_cast<std::size_t>(std::ranges::count(format.substr(0, format.find(teil.getKennung())), trenner));
}

std::string textDesBestandteils(const DatumMitFormat& datum, Datumsbestandteil teil) {
    const auto stelle = finde(datum, teil);
    return stelle ? datum.text.substr(stelle->position, stelle->laenge) : std::string();
}

bool istUnbekannt(const DatumMitFormat& datum, Datumsbestandteil teil) {
    // The zeros must match in full: a day written "0" does not count as open, nor does a part that
    // is absent and reads as empty.
    return textDesBestandteils(datum, teil) == teil.getStandardWert();
}

bool istJahrUnbekannt(const DatumMitFormat& datum) {
    return istUnbekannt(datum, jahr);
}

bool setzeBestandteil(DatumMitFormat& datum, Datumsbestandteil teil, std::string_view text) {
    const auto stelle = finde(datum, teil);
    // The same text again counts as no change, so false does not tell whether the part exists.
    if (!stelle || datum.text.compare(stelle->position, stelle->laenge, text) == 0)
        return false;
    datum.text.replace(stelle->position, stelle->laenge, text);
    return true;
}

bool setzeBestandteilWennUnbekannt(DatumMitFormat& datum, Datumsbestandteil teil, std::string_view text) {
    return istUnbekannt(datum, teil) && setzeBestandteil(datum, teil, text);
}

std::vector<Datumsbestandteil> ersetzeUnbekannteBestandteile(DatumMitFormat& datum) {
    // 2000 is a leap year, so "29.02.0000" also turns into an existing day.
    constexpr std::pair<Datumsbestandteil, std::string_view> ersatz[] = {{tag, "01"}, {monat, "01"}, {jahr, "2000"}};
    std::vector<Datumsbestandteil> ersetzt;
    for (const auto& [teil, text] : ersatz) {
        if (setzeBestandteilWennUnbekannt(datum, teil, text))
            ersetzt.push_back(teil);
    }
    return ersetzt;
}

void stelleUnbekannteBestandteileWiederHer(DatumMitFormat& datum, std::span<const Datumsbestandteil> teile) {
    // Takes the list returned by the replacement above: "01.01.2020" with day and month becomes
    // "00.00.2020" again.
    for (const Datumsbestandteil teil : teile)
        setzeBestandteil(datum, teil, teil.getStandardWert());
}

std::string_view standardMonatFuerGrenze(Bereichsgrenze grenze) {
    return grenze == Bereichsgrenze::Anfang ? "01" : "12";
}

std::string letzterTagDesMonats(const DatumMitFormat& datum) {
    return std::to_string(monatsende(parseDatumTolerant(datum).date()).day());
}

void ergaenzeTeilbekanntesDatum(DatumMitFormat& datum, Bereichsgrenze grenze) {
    setzeBestandteilWennUnbekannt(datum, monat, standardMonatFuerGrenze(grenze));
    // Only a day that was open is moved to the month's end. For the end of the period,
    // "00.00.2020" passes through "00.12.2020" and "01.12.2020" to "31.12.2020".
    if (setzeBestandteilWennUnbekannt(datum, tag, "01") && grenze == Bereichsgrenze::Ende)
        rueckeAufMonatsende(datum);
}

void ergaenzeFuerGrenze(DatumMitFormat& datum, Bereichsgrenze grenze) {
    if (stunde.istEnthaltenIn(datum.format))
        return;
    // The month goes in front before the day does, which gives the order day, month, year and lets
    // the month's end be computed.
    if (!monat.istEnthaltenIn(datum.format))
        stelleVoran(datum, standardMonatFuerGrenze(grenze), "MM");
    if (!tag.istEnthaltenIn(datum.format)) {
        stelleVoran(datum, "01", "dd");
        if (grenze == Bereichsgrenze::Ende)
            rueckeAufMonatsende(datum);
    }
}

Zeitpunkt parseDatumFuerGrenze(DatumMitFormat datum, Bereichsgrenze grenze, std::int32_t jahr) {
    // The year is needed first because it decides whether February ends on the 28th or the 29th.
    // The text "02.2024" then gives 29 February 2024 as its end.
    ergaenzeJahr(datum, jahr);
    try {
        ergaenzeFuerGrenze(datum, grenze);
    } catch (const std::out_of_range&) {
        // Boost's errors for a day, month or year out of range derive from std::out_of_range, so a
        // failed search for the month's end is reported as not-a-date-time.
        return {};
    }
    return parseDatum(datum);
}

Zeitpunkt parseTeilbekanntAlsObergrenze(const DatumMitFormat& datum) {
    if (stunde.istEnthaltenIn(datum.format))
        return parseDatumTolerant(datum);

    const auto werte = werteDesDatums(datum);
    int offeneTeile = 0;
    // A part that is absent or zero counts as open and takes its latest value. One that is present
    // but unreadable takes its earliest value and is not counted.
    const auto wert = [&](Datumsbestandteil teil, std::uint16_t wennUnlesbar, std::uint16_t wennOffen) {
        if (!teil.istEnthaltenIn(datum.format) || istUnbekannt(datum, teil)) {
            ++offeneTeile;
            return wennOffen;
        }
        const auto gefunden = werte.find(teil.getKennung());
        return gefunden == werte.end() ? wennUnlesbar : gefunden->second;
    };
    // The first of the month is built beforehand, because an open day needs that month's length.
    const Kalendertag erster(wert(jahr, standardJahr, fernesJahr), wert(monat, 1, 12), 1);
    const Kalendertag letzter(erster.year(), erster.month(), wert(tag, 1, monatsende(erster).day()));
    // A complete date stays at midnight and so sorts before open ones ending on the same day.
    // "00.12.2020" and "00.00.2020" both end on 31 December 2020, at .997 and .998.
    if (offeneTeile == 0)
        return Zeitpunkt(letzter);

    // 23:59:59.997, .998 or .999
    return {letzter, boost::posix_time::hours(24) - boost::posix_time::milliseconds(4 - offeneTeile)};
}

} // namespace ombrelrules_45_0
