#pragma once

#include "vexo/IPluginService.h"
#include "vexo/ResultCode.h"

#include <string>

namespace vexo::plugin2::iface {

/// Hands out the values that a user interface can suggest for a field.
class VEXO_API ISelectListService : public IPluginService {
public:
    /// Appends the select-list document of one field, or of all fields for an empty key, to `document`.
    virtual ResultCode getSelectList(const std::string& fieldKey, std::string& document) const = 0;
};

} // namespace vexo::plugin2::iface
