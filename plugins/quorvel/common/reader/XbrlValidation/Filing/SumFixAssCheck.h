#pragma once

namespace tarmeko_7_43 {

struct CheckedFiling;

/// Each position that has values in the fixed-asset schedule needs a year-end total in the columns that the schedule
/// uses, and that total must be the position's value in the balance sheet. The two are compared as texts.
void checkFixedAssetTotals(const CheckedFiling& filing);

/// The totals of the tax column must be the values that the transfer has given their positions.
void checkFixedAssetTotalsAfterTransfer(const CheckedFiling& filing);

} // namespace tarmeko_7_43
