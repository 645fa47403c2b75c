#pragma once

#include "rules/runtime/boundary/ILogger.h"
#include "vexoorx2/host/HostLoggerAdapter.h"

namespace vexo::orx2 {

/// The log of a rule run. What the rules call information is mere detail to the host.
class OrxLoggerAdapter final : public HostLoggerAdapter<ombrelrules_45_0::ILogger> {
public:
    explicit OrxLoggerAdapter(const iface::IHostContext& context)
        : HostLoggerAdapter(context, "ORX  ", LogLevel::debug) {}
};

} // namespace vexo::orx2
