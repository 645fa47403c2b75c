/*
 * Leaves checking and conversion to a predefined field type and translates its verdicts into
 * format results. validiere reports errors for the field, whereas checkValue only returns a
 * verdict and takes a bare value without a check context. Lengths play a part in validiere alone.
 */
#include "rules/runtime/formats/FormatDefinitionVordefiniert.h"

#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/formats/Laengenpruefung.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatDaten& daten)
    : FormatDefinitionVordefiniert(daten.minLaenge, daten.maxLaenge, daten.typName) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string_view typName)
    : IFormatDefinition(typName, minLaenge, maxLaenge), m_minLaenge(minLaenge), m_maxLaenge(maxLaenge),
      m_typ(std::string(typName)) {}

FormatErgebnis FormatDefinitionVordefiniert::validiere(const FormatCheckContext& context,
                                                       const IFormatMetaDaten&) const {
    const VerifierErgebnis ergebnis = m_typ.validiere(context);
    // A result that is no error already carries its FormatErgebnis, which is passed on without a
    // length check.
    if (!ergebnis.isFehler())
        return ergebnis.getWert();

    // The verifier's result can also hold keinFehler as its id. That means the value passed, so
    // only other ids are reported.
    if (const auto id = ergebnis.getFehlerId(); id != VerifierFehlerId::keinFehler) {
        const std::string_view key = m_typ.getErrorKey(id);
        return addFormalenFehlerFuerFeld(key, lookupFehlertext(key, id, context.pluvTexte), context);
    }
    // This point is reached only after the verifier found nothing wrong, so a length error never
    // hides one of its errors.
    return m_typ.getName() == typname::eMail ? pruefeLaenge(context, m_minLaenge, m_maxLaenge)
                                             : FormatErgebnis::gueltig;
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert,
                                                      const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                                                      const IDefdatenSteuernummer* defdaten) const {
    return m_typ.konvertiere(wert, konfiguration, zurAnzeige, defdaten).wert;
}

int FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return compareIgnoringCase(a, b);
}

FormatErgebnis FormatDefinitionVordefiniert::checkValue(const std::string& wert,
                                                        const IDefdatenSteuernummer* defdaten) const {
    const VerifierErgebnis ergebnis = m_typ.pruefeWert(wert, defdaten);
    if (!ergebnis.isFehler())
        return ergebnis.getWert();
    // As in validiere, keinFehler counts as a pass, and any other id becomes ungueltig. The length
    // limits are not applied here, not even to an e-mail address.
    return ergebnis.getFehlerId() == VerifierFehlerId::keinFehler ? FormatErgebnis::gueltig : FormatErgebnis::ungueltig;
}

} // namespace ombrelrules_45_0
