#pragma once

#include "vexo/Export.h"

namespace vexo::plugin2::iface {

/// Tells the host on whose behalf a service asks for settings, files or a progress display. Opaque to the plug-in; the
/// service that it is given to owns it.
class VEXO_API IHostContext {
public:
    virtual ~IHostContext() = default;
};

} // namespace vexo::plugin2::iface
