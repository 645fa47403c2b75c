#pragma once

namespace tarmeko_7_43 {

struct CheckedFiling;

/// In the fixed-asset schedule, the carrying amount of the previous period must be the gross cost at the beginning of
/// the year less the depreciation until then. A value that is missing, nil or given twice counts as zero.
void checkPreviousCarryingAmounts(const CheckedFiling& filing);

} // namespace tarmeko_7_43
