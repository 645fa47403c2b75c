#pragma once

#include "vexo/IFinanzamtsdatenService.h"
#include "vexo/IHostContext.h"
#include "vexo/IMessageCatalog.h"

namespace vexo::orx2 {

namespace iface = plugin2::iface;

/// What the host lends to the processing of one request.
struct RequestContext {
    const iface::IHostContext& hostContext;
    const iface::IFinanzamtsdatenService& taxOffices;
    const iface::IMessageCatalog& messages;
};

} // namespace vexo::orx2
