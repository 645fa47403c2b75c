#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexo::print2::businesslogic {

/// "Januar" for 1; empty for a number that is no month.
constexpr std::string_view getMonatsname(std::int32_t monat) {
    constexpr std::array<std::string_view, 12> namen = {"Januar",    "Februar", "März",     "April",
                                                        "Mai",       "Juni",    "Juli",     "August",
                                                        "September", "Oktober", "November", "Dezember"};
    return monat >= 1 && monat <= std::ssize(namen) ? namen[monat - 1] : std::string_view();
}

} // namespace vexo::print2::businesslogic
