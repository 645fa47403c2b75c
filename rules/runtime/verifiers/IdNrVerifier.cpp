/*
 * Checks an identification number in steps from its length to its check digit, and the first step
 * that fails gives the error.
 */
#include "rules/runtime/verifiers/IdNrVerifier.h"

#include "rules/runtime/verifiers/Pruefziffern.h"
#include "rules/runtime/verifiers/Ziffern.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// Exactly one digit recurs: twice, or three times but not all in a row.
bool pruefeZiffernhaeufigkeit(std::string_view ziffern) {
    // Ten different digits leave this at 0 and fail; "1123456789" gives 1 and passes; "1122345678"
    // gives 2 and fails.
    std::int32_t wiederholte = 0;
    for (char c = '0'; c <= '9'; ++c) {
        const auto anzahl = std::ranges::count(ziffern, c);
        if (anzahl > 3 || contains(ziffern, std::string(3, c)))
            return false;
        if (anzahl > 1)
            ++wiederholte;
    }
    return wiederholte == 1;
}

} // namespace

VerifierFehlerId IdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    using enum VerifierFehlerId;
    if (wert.size() != 11)
        return idNrLaenge;
    if (!isDigits(wert))
        return idNrKeineZiffern;
    // The eleventh digit is the check digit and may repeat any of the others, so it is not
    // counted.
    if (!pruefeZiffernhaeufigkeit(std::string_view(wert).substr(0, 10)))
        return idNrZiffernhaeufigkeit;
    if (!pruefeMod11_10(wert))
        return idNrPruefziffer;
    return wert.starts_with('0') ? idNrTestnummer : keinFehler;
}

} // namespace ombrelrules_45_0
