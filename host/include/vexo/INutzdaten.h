#pragma once

#include "vexo/Export.h"

namespace vexo::plugin2::iface {

/// The payload of a request as the plug-in has read it. The host only keeps it between calls.
class VEXO_API INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Writes the content to the host's log.
    virtual void dump() const = 0;
};

} // namespace vexo::plugin2::iface
