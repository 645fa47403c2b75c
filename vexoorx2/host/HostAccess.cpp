/*
 * Fetches the host's objects through one template that looks up the factory by its id and forwards
 * the arguments.
 */
#include "vexoorx2/host/HostAccess.h"

namespace vexo::orx2 {
namespace {

using iface::FactoryId;

template <FactoryId id, typename... Arguments>
auto callFactory(const Arguments&... arguments) {
    // Each instantiation has its own static, initialised once even when threads race. A null is
    // kept too, so a missing factory is not looked up again.
    static auto* const factory = iface::getFactory<id>();
    return factory ? factory(arguments...) : nullptr;
}

} // namespace

iface::IHostLogger* getHostLogger() {
    return callFactory<FactoryId::logger>();
}

const iface::IHostSettings* getHostSettings(const iface::IHostContext& context) {
    return callFactory<FactoryId::settings>(context);
}

std::unique_ptr<iface::IHostFileSystem> createHostFileSystem(const iface::IHostContext& context) {
    return callFactory<FactoryId::fileSystem>(context);
}

std::unique_ptr<iface::IHostProgress> createHostProgress(const iface::IHostContext& context) {
    return callFactory<FactoryId::progress>(context);
}

} // namespace vexo::orx2
