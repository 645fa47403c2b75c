#pragma once

#include "vexo/Export.h"
#include "vexo/ResultCode.h"

#include <string>

namespace vexo::plugin2::iface {

/// The host's texts for result codes; a plug-in has none of its own.
class VEXO_API IMessageCatalog {
public:
    virtual std::string getText(ResultCode code) const = 0;

protected:
    ~IMessageCatalog() = default;
};

} // namespace vexo::plugin2::iface
