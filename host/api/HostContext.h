#pragma once

#include "host/api/Settings.h"
#include "vexo/IHostContext.h"
#include "vexo/IHostProgress.h"

#include <functional>

namespace vexo::host {

using ProgressListener = std::function<void(plugin2::iface::ProgressPhase, std::int32_t value, std::int32_t total)>;

/// What this host hands to a service. For a context of any other class the factories give null.
struct VEXO_API HostContext : plugin2::iface::IHostContext {
    Settings settings;
    /// Without a listener there is no progress object.
    ProgressListener onProgress;
};

} // namespace vexo::host
