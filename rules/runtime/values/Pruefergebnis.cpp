/*
 * Combines test results by their numeric order, in which a smaller value is the stronger result:
 * WAHR and UNSICHER_WAHR give max(0, 1), UNSICHER_WAHR, while "or" takes the minimum.
 */
#include "rules/runtime/values/Pruefergebnis.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

Pruefergebnis geprueft(Pruefergebnis ergebnis) {
    // The comparison relies on FALSCH being the largest enumerator.
    if (ergebnis > Pruefergebnis::FALSCH)
        throw std::invalid_argument("Invalid validation result type.");
    return ergebnis;
}

} // namespace

Pruefergebnis verknuepfeUnd(Pruefergebnis a, Pruefergebnis b) {
    return std::max(a, geprueft(b));
}

Pruefergebnis verknuepfeOder(Pruefergebnis a, Pruefergebnis b) {
    return std::min(a, geprueft(b));
}

} // namespace ombrelrules_45_0
