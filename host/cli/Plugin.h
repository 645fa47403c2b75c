#pragma once

#include "host/api/HostContext.h"
#include "vexo/PluginExports.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace vexo::host {

/// A loaded and initialised plug-in. Whatever comes from it (services, payloads, exceptions) must be gone before it
/// goes. Services may be created from any thread.
class Plugin final : private plugin2::iface::IPluginRegistry {
public:
    struct Versions {
        std::string product;
        std::string file;
        std::string framework;
    };

    struct Registration {
        plugin2::iface::ServiceType type;
        std::string exportName;
        std::string pluginName;
        plugin2::iface::PluginInfo info;
    };

    /// Where the build puts Quorvel: beside the running program.
    static std::filesystem::path defaultPath();

    /// Throws std::runtime_error when the file is missing or no plug-in.
    explicit Plugin(const std::filesystem::path& path = defaultPath());

    const Versions& versions() const { return m_versions; }
    /// In the order in which the plug-in made them.
    const std::vector<Registration>& registrations() const { return m_registrations; }
    std::list<int> types() const;

    // Each gives a new service with its own copy of `context`, or throws std::runtime_error when none is registered.
    std::unique_ptr<plugin2::iface::IOmbrelDataProcessingService>
    dataProcessingService(const HostContext& context = {}) const;
    std::unique_ptr<plugin2::iface::IProcessingInfoService>
    processingInfoService(const HostContext& context = {}) const;
    std::unique_ptr<plugin2::iface::ISchemaResolverService>
    schemaResolverService(const HostContext& context = {}) const;
    std::unique_ptr<plugin2::iface::ISelectListService> selectListService(const HostContext& context = {}) const;

private:
    void setVersions(const std::string& product, const std::string& file, const std::string& framework) override;
    void registerService(plugin2::iface::ServiceType type, const std::string& exportName, const std::string& pluginName,
                         const plugin2::iface::PluginInfo& info) override;

    template <typename Function>
    Function* exported(const std::string& name) const;

    template <typename Service>
    std::unique_ptr<Service> createService(plugin2::iface::ServiceType type, const HostContext& context) const;

    std::unique_ptr<void, int (*)(void*)> m_library;
    Versions m_versions;
    std::vector<Registration> m_registrations;
};

} // namespace vexo::host
