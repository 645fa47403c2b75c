/*
 * Checks and converts a field that knows a single permitted text. The text held by the definition
 * applies unless the display configuration brings its own, and both validiere and konvertiere look
 * that up anew on each call.
 */
#include "rules/runtime/formats/FormatDefinitionJa.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {

FormatDefinitionJa::FormatDefinitionJa(const JaFormatDaten& daten)
    : IFormatDefinition(feldtyp::ja, laengeVon(daten.trueValue), laengeVon(daten.trueValue)),
      m_trueValue(daten.trueValue) {
    setWert(formatKey::wertWahr, m_trueValue);
}

FormatErgebnis FormatDefinitionJa::validiere(const FormatCheckContext& context, const IFormatMetaDaten&) const {
    const std::string_view ja = oderWennNull(context.darstellungsKonfiguration.getWertWahr(), m_trueValue);
    if (context.wert == ja)
        return FormatErgebnis::gueltig;
    return meldeFormalenFehler(errorKey::feldJaFalsch, FormalerFehlerId::jaFalsch, context, {{"<trueValue>", ja}});
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                            bool zurAnzeige, const IDefdatenSteuernummer*) const {
    // Without a configured text the stored and the displayed form are the same, so there is
    // nothing to exchange.
    if (wert.empty() || konfiguration.getWertWahr() == nullText)
        return wert;
    // The content of wert is not compared here; telling a wrong text from the right one is left to
    // validiere.
    return zurAnzeige ? konfiguration.getWertWahr() : m_trueValue;
}

} // namespace ombrelrules_45_0
