/*
 * Checks tax office numbers and Land codes against the definition data, and accepts every value
 * when there are none.
 */
#include "rules/runtime/verifiers/FinanzamtVerifiers.h"

#include "rules/runtime/boundary/IDefdatenSteuernummer.h"
#include "rules/runtime/verifiers/Ziffern.h"

namespace ombrelrules_45_0 {

using enum VerifierFehlerId;

VerifierFehlerId BundesfinanzamtsnummerVerifier::check(const std::string& wert,
                                                       const IDefdatenSteuernummer* defdaten) const {
    if (!defdaten)
        return keinFehler;
    // The form comes first, so that zahl() gets four digits and a malformed number is told apart
    // from an unknown office.
    if (!isDigits(wert, 4))
        return finanzamtAufbau;
    return defdaten->existsBundesfinanzamtsnummer(zahl(wert)) ? keinFehler : finanzamtUnbekannt;
}

VerifierFehlerId LaenderkuerzelVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    return !defdaten || defdaten->existsLaenderkuerzel(wert) ? keinFehler : laenderkuerzelUnbekannt;
}

} // namespace ombrelrules_45_0
