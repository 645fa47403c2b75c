#pragma once

#include "reader/Interfaces/ILogger.h"
#include "vexoorx2/host/HostLoggerAdapter.h"

namespace vexo::tarmeko {

/// The log of a reader's run.
class VYTLogger final : public orx2::HostLoggerAdapter<tarmeko_7_43::ILogger> {
public:
    explicit VYTLogger(const plugin2::iface::IHostContext& context)
        : HostLoggerAdapter(context, "tarmeko  ", orx2::LogLevel::info) {}
};

} // namespace vexo::tarmeko
