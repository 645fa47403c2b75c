#pragma once

#include "rules/runtime/boundary/IQZValidator.h"
#include "vexo/IDataProcessingInfo.h"
#include "vexo/IPluginRegistry.h"

// What a plug-in tells the host about itself.
namespace vexo::orx2 {

namespace iface = plugin2::iface;
namespace rules = ombrelrules_45_0;

/// The versions of the rule set and of its runtime. What the rule set does not state is left out.
iface::PluginInfo createPluginInfo(const rules::IQZValidator& validator);

/// The given parameters behind "isBetaVersion", which is the framework's to state and cannot be overridden.
iface::PluginParameters makePluginParameters(iface::PluginParameters parameters);

} // namespace vexo::orx2
