/*
 * Evaluates the condition by number and not by text, so 10 is greater than 9 although it sorts
 * before it as a string.
 */
#include "rules/runtime/transfer/IfCondition.h"

#include "rules/runtime/values/RationalNumber.h"

namespace ombrelrules_45_0 {

bool IfCondition::istErfuellt(std::string_view wert) const {
    const RationalNumber links(wert);
    const RationalNumber rechts(vergleichswert);
    switch (vergleichsoperator) {
    case Operator::groesser: return links > rechts;
    case Operator::groesserGleich: return links >= rechts;
    case Operator::kleiner: return links < rechts;
    case Operator::kleinerGleich: return links <= rechts;
    case Operator::gleich: return links == rechts;
    case Operator::ungleich: return links != rechts;
    // Reached by `immer`, which holds whatever the two numbers are.
    default: return true;
    }
}

} // namespace ombrelrules_45_0
