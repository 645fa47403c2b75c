#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {

/// A filer may list the accounts behind a position. Each such entry is a tuple of four parts, of which the first names
/// the position. The parts must be filled and share one context, in which the position must be a reported amount.
void checkAccountBalances(const CheckedFiling& filing);

} // namespace tarmeko_7_43
