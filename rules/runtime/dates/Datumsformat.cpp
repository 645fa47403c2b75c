/*
 * Takes a date format apart into part letters and separators, and from these builds the expression
 * to read a date text and the text for a point in time. Reading and writing share one table of
 * spellings that is searched in order. Writing pairs parts with separators by index, so both lists
 * must keep the order of the format.
 */
#include "rules/runtime/dates/Datumsformat.h"

#include "rules/runtime/text/Strings.h"
#include "rules/runtime/values/Zeitrechnung.h"

#include <algorithm>
#include <map>

namespace ombrelrules_45_0 {
namespace {

struct Formatteil {
    std::string_view buchstaben;
    std::string_view muster;
    Zeiteinheit einheit;
};

/// The longer spelling of a part comes first.
constexpr Formatteil formatteile[] = {
    {"yyyy", "([0-9]{4})", Zeiteinheit::jahr},   {"MM", "([0-1][0-9])", Zeiteinheit::monat},
    {"M", "([0-1]?[0-9])", Zeiteinheit::monat},  {"dd", "([0-3][0-9])", Zeiteinheit::tag},
    {"d", "([0-3]?[0-9])", Zeiteinheit::tag},    {"HH", "([0-2][0-9])", Zeiteinheit::stunde},
    {"mm", "([0-5][0-9])", Zeiteinheit::minute}, {"ss", "([0-5][0-9])", Zeiteinheit::sekunde},
};

constexpr std::string_view kennungen = "dMyHms";

std::string ohneAnfuehrung(std::string_view format) {
    return replaceAll(format, "'T'", "T");
}

std::string schreibeTeil(Zeitpunkt zeitpunkt, char kennung) {
    // The letter must be one of the table's, because the search result is used unchecked. "MM" and
    // "M" lead to the same unit, so the first hit is enough.
    const Formatteil& teil =
        *std::ranges::find(formatteile, kennung, [](const Formatteil& each) { return each.buchstaben.front(); });
    const std::int64_t wert = bestandteil(zeitpunkt, teil.einheit);
    return (wert < 10 ? "0" : "") + std::to_string(wert);
}

std::string schreibeTeile(Zeitpunkt zeitpunkt, std::string_view teile, std::string_view trennzeichen) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Separator i - 1 stands before part i. Once the separators run out, the parts follow each
        // other directly: "ddMMyyyy" gives "05032024".
        if (i > 0 && i <= trennzeichen.size())
            text += trennzeichen[i - 1];
        text += schreibeTeil(zeitpunkt, teile[i]);
    }
    return text;
}

std::string schreibeTagMonatJahr(Kalendertag tag, const std::string& trenner) {
    return std::to_string(tag.day()) + trenner + std::to_string(tag.month()) + trenner + std::to_string(tag.year());
}

} // namespace

std::string datumPartsList(std::string_view format) {
    std::string gefunden;
    std::map<std::size_t, char> nachPosition;
    for (const Formatteil& teil : formatteile) {
        const char kennung = teil.buchstaben.front();
        // A format with "MM" also contains "M", so a letter that was already found is skipped.
        if (contains(format, teil.buchstaben) && !contains(gefunden, kennung)) {
            gefunden += kennung;
            nachPosition.emplace(format.find(teil.buchstaben), kennung);
        }
    }
    // The map is sorted by position and has one entry for each letter found, so it overwrites the
    // string exactly: "yMd" becomes "dMy" for "dd.MM.yyyy".
    std::ranges::transform(nachPosition, gefunden.begin(), [](const auto& eintrag) { return eintrag.second; });
    return gefunden;
}

std::string trennzeichenDesFormats(std::string_view format) {
    return replaceChars(ohneAnfuehrung(format), kennungen, "");
}

std::string ersterTrenner(std::string_view format) {
    // Without a separator the position is npos; cut down to the size, it gives an empty string
    // where substr would throw.
    return std::string(format.substr(std::min(format.find_first_not_of("dMy"), format.size()), 1));
}

const Pattern& musterFuerFormat(std::string_view format) {
    // Separators are replaced first, because the expressions put in afterwards bring dashes and
    // brackets of their own.
    std::string ausdruck = replaceChars(ohneAnfuehrung(format), trennzeichenDesFormats(format), "(.)");
    for (const Formatteil& teil : formatteile)
        ausdruck = replaceAll(ausdruck, teil.buchstaben, teil.muster);
    return getCachedPattern(ausdruck);
}

std::int32_t textlaenge(std::string_view format) {
    return laengeVon(replaceAll(format, "'", ""));
}

bool istTagMonatOhneJahr(std::string_view format) {
    return contains(format, 'd') && contains(format, 'M') && !contains(format, 'y');
}

std::string nullenOptional(std::string_view format) {
    return replaceAll(replaceAll(format, "dd", "d"), "MM", "M");
}

std::string nullenErzwingen(std::string_view format) {
    // A format that already has "dd" is left alone, since replacing each "d" would make it "dddd".
    const std::string mitTag = contains(format, "dd") ? std::string(format) : replaceAll(format, "d", "dd");
    return contains(mitTag, "MM") ? mitTag : replaceAll(mitTag, "M", "MM");
}

std::string formatiereDatum(Zeitpunkt zeitpunkt, std::string_view format) {
    const std::string teile = datumPartsList(format);
    const std::string trennzeichen = trennzeichenDesFormats(format);
    std::string text = teile.empty() ? schreibeTagMonatJahr(zeitpunkt.date(), trennzeichen.substr(0, 1))
                                     : schreibeTeile(zeitpunkt, teile, trennzeichen);
    // A separator at the end has no part after it, so the loop over the parts leaves it out:
    // "dd.MM." gives "05.03" and gets its last dot here.
    if (!trennzeichen.empty() && format.ends_with(trennzeichen.back()))
        text += trennzeichen.back();
    return text;
}

} // namespace ombrelrules_45_0
