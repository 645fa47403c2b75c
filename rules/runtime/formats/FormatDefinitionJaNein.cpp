/*
 * Checks and converts a field that holds one of two texts. Each text exists in a stored form, kept
 * in the definition, and in a form that the display configuration may set. validiere accepts the
 * configured form, konvertiere translates between the two, and vergleiche works on the stored one.
 */
#include "rules/runtime/formats/FormatDefinitionJaNein.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>

namespace ombrelrules_45_0 {

// The shorter text sets the minimum length and the longer one the maximum: "ja" and "nein" give 2
// and 4.
FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatDaten& daten)
    : IFormatDefinition(feldtyp::jaNein, std::min(laengeVon(daten.trueValue), laengeVon(daten.falseValue)),
                        std::max(laengeVon(daten.trueValue), laengeVon(daten.falseValue))),
      m_trueValue(daten.trueValue), m_falseValue(daten.falseValue) {
    setWert(formatKey::wertWahr, m_trueValue);
    setWert(formatKey::wertFalsch, m_falseValue);
}

FormatErgebnis FormatDefinitionJaNein::validiere(const FormatCheckContext& context, const IFormatMetaDaten&) const {
    // The two texts fall back independently, so a configuration may replace just one of them.
    const std::string_view ja = oderWennNull(context.darstellungsKonfiguration.getWertWahr(), m_trueValue);
    const std::string_view nein = oderWennNull(context.darstellungsKonfiguration.getWertFalsch(), m_falseValue);
    if (context.wert == ja || context.wert == nein)
        return FormatErgebnis::gueltig;
    return meldeFormalenFehler(errorKey::feldJaNeinFalsch, FormalerFehlerId::jaNeinFalsch, context,
                               {{"<trueValue>", ja}, {"<falseValue>", nein}});
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                                bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    const std::string_view ja = oderWennNull(konfiguration.getWertWahr(), m_trueValue);
    const std::string_view nein = oderWennNull(konfiguration.getWertFalsch(), m_falseValue);
    // A value that matches neither text passes unchanged in both directions. With "1" stored and
    // "ja" configured, "1" is displayed as "ja" and "ja" is stored as "1", while "x" stays "x".
    if (zurAnzeige)
        return std::string(wert == m_trueValue ? ja : wert == m_falseValue ? nein : wert);
    return wert == ja ? m_trueValue : wert == nein ? m_falseValue : wert;
}

int FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    // The flag is false for yes, and false sorts before true. Whatever differs from m_trueValue
    // counts as no.
    return alsVergleich(a != m_trueValue, b != m_trueValue);
}

} // namespace ombrelrules_45_0
