#pragma once

#include "rules/runtime/boundary/ValidierungsModus.h"
#include "vexo/IHostContext.h"
#include "vexo/IProcessingOptions.h"
#include "vexo/ResultCode.h"

namespace vexo::orx2 {

/// When the host's settings hold a test date, such as "20230115093000", makes the rules take it for now.
/// Fails for a real case, and for a date or time that does not exist.
ResultCode applyTestDate(const plugin2::iface::IHostContext& context, const plugin2::iface::IProcessingOptions& options,
                         ombrelrules_45_0::ValidierungsModus& modus);

} // namespace vexo::orx2
