#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <string>

namespace vexo::plugin2::iface {

enum class LogLevel : std::int32_t { trace, debug, info, warn, error };

/// The host's log, one for the process. Safe to call from any thread.
class VEXO_API IHostLogger {
public:
    /// False when a line of this level would be dropped, so that it need not be composed.
    virtual bool isEnabled(LogLevel level) const = 0;
    virtual void log(LogLevel level, const std::string& line) = 0;

protected:
    ~IHostLogger() = default;
};

} // namespace vexo::plugin2::iface
