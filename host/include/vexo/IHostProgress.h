#pragma once

#include "vexo/Export.h"

#include <cstdint>

namespace vexo::plugin2::iface {

enum class ProgressPhase : std::int32_t { reading = 10, processing = 30 };

/// The host's progress display, for as long as one phase of one request lasts.
class VEXO_API IHostProgress {
public:
    virtual ~IHostProgress() = default;

    virtual void setProgress(ProgressPhase phase, std::int32_t value, std::int32_t total) = 0;
};

} // namespace vexo::plugin2::iface
