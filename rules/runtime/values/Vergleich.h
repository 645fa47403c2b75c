#pragma once

#include "rules/runtime/values/ORXRationalNumber.h"
#include "rules/runtime/values/Pruefergebnis.h"
#include "rules/runtime/values/Vergleichsoperator.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <string_view>

namespace ombrelrules_45_0 {

// The comparisons of the rules. An operand that is invalid or missing makes them false, whatever the operator.
// Otherwise an operator that does not suit the operands is a mistake in the rule, and throws std::runtime_error.

/// A comparison that holds is uncertain when the uncertainty of an operand points toward making it false.
Pruefergebnis vergleicheZahl(Vergleichsoperator op, const ORXRationalNumber& a, const ORXRationalNumber& b);

/// How certain it is that two numbers that differ do so.
Pruefergebnis unsicherBeiAbweichung(const ORXRationalNumber& a, const ORXRationalNumber& b);

bool vergleicheDatum(Vergleichsoperator op, Zeitpunkt a, Zeitpunkt b);

/// Texts know only `gleich` and `ungleich`. An empty text is a missing one.
bool vergleicheString(Vergleichsoperator op, std::string_view a, std::string_view b);

} // namespace ombrelrules_45_0
