/*
 * Loads a shared library, lets it register its services and creates these on demand. The
 * constructor opens the library and passes itself to the plug-in's initialise function, so that
 * the plug-in can fill the members through setVersions and registerService. Later, createService
 * finds the registration for a type, resolves its export by name and calls it with a copy of the
 * host context.
 */
#include "host/cli/Plugin.h"

#include "host/api/XmlElement.h"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace vexo::host {

using namespace plugin2::iface;

// The caller must name the right function type, since dlsym gives a bare address and the cast
// checks nothing.
template <typename Function>
Function* Plugin::exported(const std::string& name) const {
    if (void* address = dlsym(m_library.get(), name.c_str()))
        return reinterpret_cast<Function*>(address);
    throw std::runtime_error("Dem Plug-in fehlt die Funktion " + name + '.');
}

template <typename Service>
std::unique_ptr<Service> Plugin::createService(ServiceType type, const HostContext& context) const {
    // The first registration of a type wins when there are several.
    const auto registration = std::ranges::find(m_registrations, type, &Registration::type);
    if (registration == m_registrations.end())
        throw std::runtime_error("Das Plug-in bietet keinen Dienst vom Typ " + std::to_string(static_cast<int>(type)) +
                                 " an.");

    const auto create = exported<Service*(IHostContext*)>(registration->exportName);
    // The copy goes over as a raw pointer; the host keeps no hold on it.
    return std::unique_ptr<Service>(create(new HostContext(context)));
}

std::filesystem::path Plugin::defaultPath() {
    // On Linux this link leads to the running program: /opt/bin/vexo gives
    // /opt/bin/libquorvel_6_6.so, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libquorvel_6_6.so");
}

// The path is made absolute because dlopen would search the system's folders for a bare name.
Plugin::Plugin(const std::filesystem::path& path)
    : m_library(dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL), &dlclose) {
    // dlerror tells of the latest failure, so no other dl call may come in between. A null handle
    // is not passed to dlclose.
    if (!m_library)
        throw std::runtime_error(std::string("Das Plug-in lässt sich nicht laden: ") + dlerror());

    startXerces();
    try {
        if (!exported<decltype(vexo_plugin2_initialize)>("vexo_plugin2_initialize")(*this))
            throw std::runtime_error("Das Plug-in lässt sich nicht initialisieren.");
    } catch (const std::exception& failure) {
        // The exception's class may be the plug-in's, which is about to be unloaded.
        throw std::runtime_error(failure.what());
    }
}

std::list<int> Plugin::types() const {
    std::list<int> types;
    exported<decltype(vexo_plugin_get_types)>("vexo_plugin_get_types")(types);
    return types;
}

// Service and type must belong together here and in the three functions below, because
// createService casts the export to a function returning Service.
std::unique_ptr<IOmbrelDataProcessingService> Plugin::dataProcessingService(const HostContext& context) const {
    return createService<IOmbrelDataProcessingService>(ServiceType::dataProcessing, context);
}

std::unique_ptr<IProcessingInfoService> Plugin::processingInfoService(const HostContext& context) const {
    return createService<IProcessingInfoService>(ServiceType::processingInfo, context);
}

std::unique_ptr<ISchemaResolverService> Plugin::schemaResolverService(const HostContext& context) const {
    return createService<ISchemaResolverService>(ServiceType::schemaResolver, context);
}

std::unique_ptr<ISelectListService> Plugin::selectListService(const HostContext& context) const {
    return createService<ISelectListService>(ServiceType::selectList, context);
}

void Plugin::setVersions(const std::string& product, const std::string& file, const std::string& framework) {
    m_versions = {product, file, framework};
}

void Plugin::registerService(ServiceType type, const std::string& exportName, const std::string& pluginName,
                             const PluginInfo& info) {
    m_registrations.push_back({type, exportName, pluginName, info});
}

} // namespace vexo::host
