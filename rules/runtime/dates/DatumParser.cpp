/*
 * Turns a date text into a point in time in two steps: the text is matched against a pattern made
 * from the format and its numbers are assigned to the format's letters, then date and time are
 * built from these. The public parse functions share both steps and differ in how they treat a
 * text that does not fit and a date that does not exist.
 */
#include "rules/runtime/dates/DatumParser.h"

#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/text/Matcher.h"
#include "rules/runtime/text/Strings.h"

#include <stdexcept>
#include <vector>

namespace ombrelrules_45_0 {
namespace {

using Werte = std::map<char, std::uint16_t>;

/// The numbers between the separators; none when the text does not fit.
std::vector<std::uint16_t> leseZahlenwerte(const DatumMitFormat& datum) {
    Matcher matcher(musterFuerFormat(datum.format), datum.text);
    if (!matcher.matches())
        return {};

    const std::string trennzeichen = trennzeichenDesFormats(datum.format);
    std::size_t naechsterTrenner = 0;
    std::vector<std::uint16_t> zahlen;
    // Group 0 is passed over. For "24.12.2023" the groups of digits give 24, 12 and 2023, and each
    // other group must equal the next separator of the format.
    for (std::size_t i = 1; i < matcher.groupCount(); ++i) {
        const std::string gruppe = matcher.group(i);
        if (isDigits(gruppe))
            zahlen.push_back(static_cast<std::uint16_t>(toInt(gruppe)));
        else if (gruppe != trennzeichen.substr(naechsterTrenner++, 1))
            return {};
    }
    return zahlen;
}

/// Not-a-date-time when there is no such date or time.
Zeitpunkt baueZeitpunkt(const Werte& werte) {
    // A letter that is absent from the map takes the given default.
    const auto wert = [&](char kennung, std::uint16_t standard) {
        const auto gefunden = werte.find(kennung);
        return gefunden == werte.end() ? standard : gefunden->second;
    };
    return datumMitUhrzeit(datumAusTagMonatJahr(wert('d', 1), wert('M', 1), wert('y', standardJahr)),
                           uhrzeitAusStundeMinuteSekunde(wert('H', 0), wert('m', 0), wert('s', 0)));
}

template <class Exception>
Zeitpunkt baueZeitpunktOderWirf(const Werte& werte) {
    const Zeitpunkt zeitpunkt = baueZeitpunkt(werte);
    if (zeitpunkt.is_not_a_date_time())
        throw Exception(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    return zeitpunkt;
}

} // namespace

std::map<char, std::uint16_t> werteDesDatums(const DatumMitFormat& datum) {
    const std::string teile = datumPartsList(datum.format);
    const std::vector<std::uint16_t> zahlen = leseZahlenwerte(datum);
    Werte werte;
    // Numbers and letters are paired by position, so a differing count leaves the map empty, which
    // callers take as a text that does not fit.
    if (zahlen.size() == teile.size()) {
        for (std::size_t i = 0; i < teile.size(); ++i)
            werte.emplace(teile[i], zahlen[i]);
    }
    return werte;
}

bool istParsebar(const DatumMitFormat& datum) {
    // "31.02.2023" passes, since the calendar is not consulted here.
    return !werteDesDatums(datum).empty();
}

Zeitpunkt parseDatumStreng(const DatumMitFormat& datum) {
    const Werte werte = werteDesDatums(datum);
    if (werte.empty())
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    return baueZeitpunktOderWirf<std::runtime_error>(werte);
}

Zeitpunkt parseDatumTolerant(const DatumMitFormat& datum) {
    // An empty map is passed on deliberately unchecked: each part then takes its default, which is
    // a valid date, so only a date that does not exist throws.
    return baueZeitpunktOderWirf<std::out_of_range>(werteDesDatums(datum));
}

Zeitpunkt parseDatum(const DatumMitFormat& datum) {
    const Werte werte = werteDesDatums(datum);
    // Without the test for an empty map, a text that does not fit would read as 1970-01-01.
    return werte.empty() ? Zeitpunkt() : baueZeitpunkt(werte);
}

Zeitpunkt parseDatum(DatumMitFormat datum, std::int32_t jahr) {
    // Works on the by-value copy, so the caller's pair keeps its format. A format with an hour but
    // no year gets none appended and stays in the default year.
    ergaenzeJahr(datum, jahr);
    return parseDatum(datum);
}

} // namespace ombrelrules_45_0
