#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {

/// Positions marked "onlyPermittedForSoBil_ErgBil" are for special balance sheets, and those of gcd also for
/// supplementary ones. No other filing has a value at such a position, in such a tuple or under such a dimension
/// member. Each position is reported once. After the transfer, only the facts that it created are looked at.
void checkForbiddenSoBErgB(const CheckedFiling& filing);

} // namespace tarmeko_7_43
