#pragma once

#include "vexo/IHostContext.h"

#include <memory>

namespace vexo::orx2 {

namespace iface = plugin2::iface;

/// The base of every service: it owns the host context that the service was created with.
template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<iface::IHostContext> context) : m_context(std::move(context)) {}

    const iface::IHostContext& getHostContext() const final { return *m_context; }
    const iface::IHostContext& getHostContext2() const final { return *m_context; }

private:
    std::unique_ptr<iface::IHostContext> m_context;
};

} // namespace vexo::orx2
