#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// Compares a value with a constant, both read as exact decimal numbers.
struct IfCondition {
    enum class Operator : std::uint32_t { groesser, groesserGleich, kleiner, kleinerGleich, gleich, ungleich, immer };

    Operator vergleichsoperator = Operator::immer;
    std::string vergleichswert{};

    /// No comparison holds for a number that is too long, not even `ungleich`.
    bool istErfuellt(std::string_view wert) const;
};

} // namespace ombrelrules_45_0
