#pragma once

#include "vexo/Export.h"

#include <string>

namespace vexo::plugin2::iface {

/// One block of a payload.
class VEXO_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    /// The block's ticket.
    virtual const std::string& getHeaderText() const = 0;
};

} // namespace vexo::plugin2::iface
