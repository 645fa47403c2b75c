#pragma once

#include "vexo/IOmbrelDataProcessingService.h"
#include "vexo/IPluginRegistry.h"
#include "vexo/IProcessingInfoService.h"
#include "vexo/ISchemaResolverService.h"
#include "vexo/ISelectListService.h"

#include <list>

// The six functions that a plug-in exports. All may be called from any thread, and all let exceptions through.
// The four that create a service take `context` over, and the caller owns the service.
extern "C" {

/// Appends the service types that the plug-in is made for.
VEXO_API void vexo_plugin_get_types(std::list<int>& types);

/// Registers the plug-in's versions and services.
VEXO_API bool vexo_plugin2_initialize(vexo::plugin2::iface::IPluginRegistry& registry);

VEXO_API vexo::plugin2::iface::IOmbrelDataProcessingService*
vexo_plugin_get_dataprocessing_service(vexo::plugin2::iface::IHostContext* context);

VEXO_API vexo::plugin2::iface::IProcessingInfoService*
vexo_plugin_get_processinginformation_service(vexo::plugin2::iface::IHostContext* context);

VEXO_API vexo::plugin2::iface::ISchemaResolverService*
vexo_plugin_get_schema_resolver_service(vexo::plugin2::iface::IHostContext* context);

VEXO_API vexo::plugin2::iface::ISelectListService*
vexo_plugin_get_selectlistservice(vexo::plugin2::iface::IHostContext* context);
}
