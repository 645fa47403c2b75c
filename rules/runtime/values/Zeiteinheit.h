#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// Any other code counts as `sekunde`.
enum class Zeiteinheit : std::int32_t { jahr = 1, monat = 2, tag = 5, stunde = 11, minute = 12, sekunde = 13 };

} // namespace ombrelrules_45_0
