/*
 * Works out which values a pre-fill writes into its target fields. The source fields are first
 * reduced to a single text, by joining, summing or taking the first value; each target
 * specification then applies its condition and conversion to that same text. The conversion is
 * requested from the metadata of the first source field, with the first target field as a
 * parameter. An empty text means no value throughout, and it still produces a target that is
 * empty.
 */
#include "rules/runtime/transfer/Zielwerte.h"

#include "rules/runtime/text/Strings.h"
#include "rules/runtime/transfer/Feldeigenschaften.h"
#include "rules/runtime/transfer/Zahltext.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

// Sums are written with this many places, whatever the field itself has.
constexpr std::size_t summenStellen = 4;

Feldliste mitZielIndex(Feldliste felder, std::int32_t zielIndex) {
    for (RtExternalIdentifier& feld : felder) {
        Indices indizes = feld.getIndizes();
        // Only the first placeholder in each field is replaced: with a target index of 3,
        // "/N/lohn[-1,1]" becomes "/N/lohn[3,1]".
        if (const auto offen = std::ranges::find(indizes, indexFromState); offen != indizes.end())
            *offen = zielIndex;
        feld.setIndizes(std::move(indizes));
    }
    return felder;
}

const IMetaFeld& erstesFeld(const Feldliste& felder, const Datenbestand& bestand) {
    // Throws std::out_of_range for an empty list.
    return requireMetaFeld(felder.at(0).getName(), bestand.meta);
}

} // namespace

std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = getDezimalTrenner(feld);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!isNullOrEmpty(wert))
            summe += leseZahl(wert, trenner);
    }
    const std::size_t stellen = getStellen(feld, IMetaFeld::KEY_Nachkommastellen);
    // 1,25 and 1,25 give "2,5000", which a field with 2 places shortens to "2,50". Digits other
    // than zero beyond the field's places remain, so "2,1234" is kept.
    return replaceChar(kuerzeNachkommastellen(schreibeZahl(summe, summenStellen), stellen), ',', trenner);
}

Ziele Zielwerte::berechneZiele(const Feldliste& quellen, Quellwertmodus modus, const ZielGruppe& gruppe) const {
    const std::string quellwert = ermittleQuellwert(quellen, modus);
    Ziele ziele;
    for (const ZielFeldSpezifikation& spezifikation : gruppe.felder) {
        MetaZuordnung::Ziel ziel{mitZielIndex(spezifikation.zielFelder, m_zielIndex),
                                 berechneZielwert(spezifikation, quellen, quellwert, modus)};
        // The comparison uses the finished value, after condition and conversion, and looks only
        // at the first target field.
        if (!spezifikation.nurBeiAenderung || findeWert(m_ziel.werte, ziel.felder.at(0)) != ziel.wert)
            ziele.push_back(std::move(ziel));
    }
    return ziele;
}

std::string Zielwerte::ermittleQuellwert(const Feldliste& quellen, Quellwertmodus modus) const {
    std::vector<std::string> werte;
    for (const IIdentifier& feld : quellen) {
        // Empty values are left out here, so joining adds no surplus blanks and the first value is
        // the first one filled in.
        if (const std::string_view wert = findeWert(m_quelle.werte, feld); !isNullOrEmpty(wert))
            werte.emplace_back(wert);
    }
    if (werte.empty())
        return {};
    switch (modus) {
    case Quellwertmodus::verbinden: return join(werte, ' ');
    // The first source field sets the decimal separator for all values, even if it is empty
    // itself.
    case Quellwertmodus::summieren: return summiereWerte(erstesFeld(quellen, m_quelle), werte);
    case Quellwertmodus::ersterWert: return werte.front();
    }
    return {};
}

std::string Zielwerte::berechneZielwert(const ZielFeldSpezifikation& spezifikation, const Feldliste& quellen,
                                        const std::string& wert, Quellwertmodus modus) const {
    // An empty value skips the condition, so that is tested only against real values.
    if (isNullOrEmpty(wert))
        return wert;
    if (!spezifikation.bedingung.istErfuellt(wert))
        return {};
    const IMetaFeld& zielfeld = erstesFeld(spezifikation.zielFelder, m_ziel);
    // Joined text is only cut to the target's maximum length; the conversion of the specification
    // is not applied.
    if (modus == Quellwertmodus::verbinden)
        return kuerzeAufMaxLaenge(wert, zielfeld);

    const IMetaFeld& quellfeld = erstesFeld(quellen, m_quelle);
    try {
        const MetaParameter auftrag{wert, &zielfeld,
                                    std::string(konvertierungsartAlsText(spezifikation.konvertierung.art)),
                                    spezifikation.konvertierung.parameter, spezifikation.transformationsOption};
        // Only std::runtime_error can turn into an empty value. A result of another type raises
        // boost::bad_any_cast, which passes through regardless of `leerBeiFehler`.
        return boost::any_cast<std::string>(quellfeld.getWertParams(IMetaFeld::KEY_WertTransformation, auftrag));
    } catch (const std::runtime_error&) {
        if (!spezifikation.leerBeiFehler)
            throw;
        return {};
    }
}

} // namespace ombrelrules_45_0
