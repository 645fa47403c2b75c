#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <map>
#include <string>

namespace vexo::plugin2::iface {

enum class ServiceType : std::int32_t { selectList = 1, dataProcessing = 2, processingInfo = 4, schemaResolver = 7 };

/// What a plug-in says about itself when it registers a service.
using PluginInfo = std::map<std::string, std::string>;

/// Where a plug-in announces its services. The host copies what it keeps.
class VEXO_API IPluginRegistry {
public:
    virtual void setVersions(const std::string& product, const std::string& file, const std::string& framework) = 0;

    /// `exportName` names the exported function that creates the service.
    virtual void registerService(ServiceType type, const std::string& exportName, const std::string& pluginName,
                                 const PluginInfo& info) = 0;

protected:
    ~IPluginRegistry() = default;
};

} // namespace vexo::plugin2::iface
