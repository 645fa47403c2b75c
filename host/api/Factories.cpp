/*
 * Gives a plug-in the host's services by number. Each number leads to a factory function, passed
 * on under one common type; the caller must cast it back to the signature of that number before
 * the call. The factories that take a context yield null for one that is not a host::HostContext.
 */
#include "vexo/Factories.h"

#include "host/api/FileSystem.h"
#include "host/api/HostContext.h"
#include "host/api/Logger.h"

namespace vexo::plugin2::iface {
namespace {

class Progress final : public IHostProgress {
public:
    explicit Progress(host::ProgressListener listener) : m_listener(std::move(listener)) {}

    void setProgress(ProgressPhase phase, std::int32_t value, std::int32_t total) override {
        m_listener(phase, value, total);
    }

private:
    host::ProgressListener m_listener;
};

const host::HostContext* ours(const IHostContext& context) {
    return dynamic_cast<const host::HostContext*>(&context);
}

const IHostSettings* settingsOf(const IHostContext& context) {
    const auto* own = ours(context);
    // Points into the context, so it is valid only as long as the context is.
    return own ? &own->settings : nullptr;
}

std::unique_ptr<IHostFileSystem> createFileSystem(const IHostContext& context) {
    return ours(context) ? std::make_unique<host::FileSystem>() : nullptr;
}

std::unique_ptr<IHostProgress> createProgress(const IHostContext& context) {
    const auto* own = ours(context);
    // Null also when no listener is set. Progress holds its own copy of the listener.
    return own && own->onProgress ? std::make_unique<Progress>(own->onProgress) : nullptr;
}

/// Compiles only for a function of the signature that belongs to the number.
template <FactoryId id>
FactoryFunc erased(typename FactorySignature<id>::Type* factory) {
    return reinterpret_cast<FactoryFunc>(factory);
}

} // namespace

FactoryFunc getFactoryFuncById(FactoryId id) {
    using enum FactoryId;
    switch (id) {
    case settings: return erased<settings>(settingsOf);
    case fileSystem: return erased<fileSystem>(createFileSystem);
    case progress: return erased<progress>(createProgress);
    case logger: return erased<logger>(host::Logger::current);
    }
    // Reached by a number that has no factory here.
    return nullptr;
}

} // namespace vexo::plugin2::iface
