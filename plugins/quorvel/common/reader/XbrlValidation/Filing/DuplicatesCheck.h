#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {

/// Nothing is said twice in one place: no position, no single choice, and no option of a repeatable choice. Values
/// play no part, and nil facts count. Each fact involved is reported once, in document order.
void checkDuplicates(const CheckedFiling& filing);

} // namespace tarmeko_7_43
