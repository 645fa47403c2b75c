#pragma once

#include "vexo/IPluginService.h"

#include <string>

namespace vexo::plugin2::iface {

/// Answers questions about the way a plug-in works, such as "datenArt".
class VEXO_API IProcessingInfoService : public IPluginService {
public:
    /// False for an unknown key, which leaves `value` alone.
    virtual bool getInfo(const std::string& key, std::string& value) const = 0;

    /// Adds a key. One that is known already keeps its value.
    virtual void setInfo(const std::string& key, const std::string& value) = 0;
};

} // namespace vexo::plugin2::iface
