#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// Whether the tax office with this four-digit number keeps files of assessed values.
bool istBewertungsamt(std::int32_t bundesfinanzamtsnummer);

} // namespace ombrelrules_45_0
