#pragma once

#include "rules/runtime/checking/FormaleFehler.h"

#include <cstdint>

namespace ombrelrules_45_0 {

/// Checks how many characters the value has. A bound of 0 or less is none.
FormatErgebnis pruefeLaenge(const FormatCheckContext& context, std::int32_t minLaenge, std::int32_t maxLaenge);

} // namespace ombrelrules_45_0
