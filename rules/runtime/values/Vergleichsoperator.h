#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

enum class Vergleichsoperator : std::int32_t {
    groesser = 0,
    ungleich = 1,
    kleiner = 2,
    gleich = 3,
    groesserGleich = 4,
    kleinerGleich = 5,
    // For numbers only: the two differ by more than the tolerance.
    abweichungUeber10 = 8,
    abweichungUeber5 = 9,
    abweichungUeber2 = 10,
    abweichungUeber1 = 11,

    // For a text and a pattern only. Any other operator asks for a match.
    passtNicht = 12,
};

} // namespace ombrelrules_45_0
