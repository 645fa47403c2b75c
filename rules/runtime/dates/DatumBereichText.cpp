/*
 * Splits the text of a date range into its two ends and prepares each for the parser. Where the
 * format has no year, both ends are first read in a trial year to see whether the range runs
 * across a turn of the year, and only then do they get their real years.
 */
#include "rules/runtime/dates/DatumBereichText.h"

#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/values/Vergleich.h"

namespace ombrelrules_45_0 {
namespace {

/// A leap year, so that a range may begin or end on 29 February.
constexpr std::int32_t probejahr = 2000;

DatumMitFormat vorbereitet(std::string text, std::string_view format, bool endTrennerAngleichen, std::int32_t jahr) {
    DatumMitFormat datum{std::move(text), std::string(format)};
    // The unchanged format is passed along because aligning the separator may already have altered
    // the one inside the pair.
    bereiteDatumVor(datum, format, endTrennerAngleichen, jahr);
    return datum;
}

} // namespace

Grenzen<std::string> teileDatumBereich(std::string_view bereich, std::string_view trenner) {
    // Without a separator "01013112" is cut at 4 into "0101" and "3112". With one, later
    // occurrences stay in the second text.
    const std::size_t schnitt = trenner.empty() ? bereich.size() / 2 : bereich.find(trenner);
    if (schnitt == std::string_view::npos)
        return {std::string(bereich), std::string(bereich)};
    return {std::string(bereich.substr(0, schnitt)), std::string(bereich.substr(schnitt + trenner.size()))};
}

bool istEndeVorAnfang(const Grenzen<std::string>& texte, std::string_view format, bool endTrennerAngleichen,
                      Jahreswechsel jahreswechsel) {
    const auto lies = [&](const std::string& text) {
        return parseDatum(vorbereitet(text, format, endTrennerAngleichen, probejahr));
    };
    // In the same trial year, only day and month decide the comparison. The mode is tested first,
    // so nothing is parsed when no turn of the year is allowed.
    return jahreswechsel != Jahreswechsel::keiner &&
           vergleicheDatum(Vergleichsoperator::kleiner, lies(texte.ende), lies(texte.anfang));
}

Grenzen<std::int32_t> jahreDerGrenzen(std::string_view format, const Grenzen<std::string>& texte,
                                      Jahreswechsel jahreswechsel, std::int32_t jahr, bool endTrennerAngleichen) {
    if (!istEndeVorAnfang(texte, format, endTrennerAngleichen, jahreswechsel))
        return {jahr, jahr};
    // For "15.12-15.01" and 2023 the years are 2023 and 2024 if the end moves, or 2022 and 2023 if
    // the start does.
    return {.anfang = jahreswechsel == Jahreswechsel::anfangImVorjahr ? jahr - 1 : jahr,
            .ende = jahreswechsel == Jahreswechsel::endeImFolgejahr ? jahr + 1 : jahr};
}

Grenzen<DatumMitFormat> zerlegeDatumBereich(std::string_view bereich, std::string_view trenner, std::string_view format,
                                            bool endTrennerAngleichen, std::int32_t jahr, Jahreswechsel jahreswechsel) {
    const auto texte = teileDatumBereich(bereich, trenner);
    const auto jahre = jahreDerGrenzen(format, texte, jahreswechsel, jahr, endTrennerAngleichen);
    return {vorbereitet(texte.anfang, format, endTrennerAngleichen, jahre.anfang),
            vorbereitet(texte.ende, format, endTrennerAngleichen, jahre.ende)};
}

} // namespace ombrelrules_45_0
