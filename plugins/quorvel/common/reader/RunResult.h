#pragma once

#include <cstdint>

namespace tarmeko_7_43 {

/// How a run of the reader ended. The findings themselves have gone to the caller's sink.
enum class RunResult : std::int32_t {
    clean = 0,            ///< It went through, and reported nothing.
    findings = 1,         ///< It went through, and reported at least one finding.
    severalInstances = 2, ///< The payload holds more than one instance, and none of them was read.
    stopped = 3,          ///< It ended early, on a fault of the payload's XML or of its taxonomy.
};

} // namespace tarmeko_7_43
