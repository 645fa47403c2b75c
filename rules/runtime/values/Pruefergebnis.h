#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// The three-valued result of a test. A rule acts on anything but `FALSCH`.
enum class Pruefergebnis : std::uint32_t {
    WAHR = 0,
    UNSICHER_WAHR = 1, ///< The test holds, but only because an operand is uncertain.
    FALSCH = 2,
};

/// The result of a test that holds or not; `unsicher` matters only when it does.
constexpr Pruefergebnis alsPruefergebnis(bool gilt, bool unsicher = false) {
    using enum Pruefergebnis;
    return !gilt ? FALSCH : unsicher ? UNSICHER_WAHR : WAHR;
}

/// The weaker of the two results. Throws std::invalid_argument when `b` is none of the three.
Pruefergebnis verknuepfeUnd(Pruefergebnis a, Pruefergebnis b);
/// The stronger of the two results. Throws std::invalid_argument when `b` is none of the three.
Pruefergebnis verknuepfeOder(Pruefergebnis a, Pruefergebnis b);

} // namespace ombrelrules_45_0
