#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {

/// Every context is used, is about the one company, has no segment, and stands for the filed year or, in a commercial
/// balance sheet, for the year before. Each year has at most one duration and one instant context; all others serve
/// the tables of the filed year, and only those may have a scenario.
void checkContexts(const CheckedFiling& filing);

} // namespace tarmeko_7_43
