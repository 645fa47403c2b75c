#pragma once

#include "vexo/IHostContext.h"

namespace vexo::plugin2::iface {

/// What all services of a plug-in have in common. The host owns a service and calls it from one thread at a time;
/// different services may work side by side. Exceptions pass through to the host.
class VEXO_API IPluginService {
public:
    virtual ~IPluginService() = default;

    /// Both give the context that the service was created with.
    virtual const IHostContext& getHostContext() const = 0;
    virtual const IHostContext& getHostContext2() const = 0;
};

} // namespace vexo::plugin2::iface
