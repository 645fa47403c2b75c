#pragma once

#include "vexo/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace vexo::plugin2::iface {

/// Keys with their values, in the order in which the plug-in states them.
using PluginParameters = std::vector<std::pair<std::string, std::string>>;

/// What a data-processing service tells the host about the way it works. Lives as long as the service.
class VEXO_API IDataProcessingInfo {
public:
    /// Both give the same list.
    virtual const PluginParameters& getInfos() const = 0;
    virtual const PluginParameters& getInfos2() const = 0;

protected:
    ~IDataProcessingInfo() = default;
};

} // namespace vexo::plugin2::iface
