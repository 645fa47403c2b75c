/*
 * Turns a type name into checks, conversions and error keys by looking the name up in the factory
 * on each call. Validation of a displayed value converts it to the stored form first where type
 * and configuration demand that, then hands it to the same check that stored values get.
 */
#include "rules/runtime/verifiers/VordefinierterFeldtyp.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/verifiers/FeldtypVordefiniertFactory.h"

#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

using Art = FeldtypVordefiniertFactory::Art;

bool wirdKonvertiert(const FeldtypVordefiniertFactory::Typ& typ, const DarstellungsKonfiguration& konfiguration) {
    return typ.art == Art::amtlichKonvertierbar && konfiguration.isKonvertiereSteuernummer();
}

} // namespace

std::string_view VordefinierterFeldtyp::getErrorKey(VerifierFehlerId id) const {
    // Answered before the lookup, because this error has a key of its own whatever the type.
    if (id == VerifierFehlerId::idNrTestnummer)
        return errorKey::testIDNummer;
    const auto* const typ = FeldtypVordefiniertFactory::findTyp(m_name);
    if (!typ)
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    return typ->errorKey;
}

VerifierErgebnis VordefinierterFeldtyp::pruefeWert(const std::string& wert,
                                                   const IDefdatenSteuernummer* defdaten) const {
    return VerifierErgebnis::mitFehler(FeldtypVordefiniertFactory::getVerifier(m_name).check(wert, defdaten));
}

VerifierErgebnis VordefinierterFeldtyp::validiere(const FormatCheckContext& context) const {
    const auto& typ = FeldtypVordefiniertFactory::getTyp(m_name);
    // Comes before any conversion, so pre-filled text is never refused here for types other than
    // `Art::allgemein`.
    if (context.pluvTexte && typ.art != Art::allgemein)
        return VerifierErgebnis::mitWert(FormatErgebnis::gueltig);
    if (!wirdKonvertiert(typ, context.darstellungsKonfiguration))
        return pruefeWert(context.wert, context.defdaten);

    const auto [gespeichert, meldung] = typ.getVerifier().convert(context.wert, context.defdaten);
    // The failure is reported right here, so a verdict goes back instead of an error id; an id
    // would make the caller report it again.
    if (!meldung.empty())
        return VerifierErgebnis::mitWert(addFormalenFehlerFuerFeld(typ.errorKey, meldung, context));
    return pruefeWert(gespeichert, context.defdaten);
}

KonvertierungsErgebnis VordefinierterFeldtyp::konvertiere(const std::string& wert,
                                                          const DarstellungsKonfiguration& konfiguration,
                                                          bool zurAnzeige,
                                                          const IDefdatenSteuernummer* defdaten) const {
    // An empty value returns before the name is looked up, so even an unknown name does not throw
    // for it.
    if (wert.empty())
        return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    const auto& typ = FeldtypVordefiniertFactory::getTyp(m_name);
    // No conversion is no failure: the value comes back unchanged with an empty message.
    if (!wirdKonvertiert(typ, konfiguration))
        return {wert, {}};
    return zurAnzeige ? typ.getVerifier().convertBack(wert, defdaten) : typ.getVerifier().convert(wert, defdaten);
}

} // namespace ombrelrules_45_0
