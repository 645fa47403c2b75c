#pragma once

#include "rules/runtime/meta/FeldDeskriptor.h"

#include <vector>

namespace vexo_bilanz_13 {

/// The field table in the terms of the runtime's meta data.
std::vector<ombrelrules_45_0::FeldDeskriptor> describeFields();

} // namespace vexo_bilanz_13
