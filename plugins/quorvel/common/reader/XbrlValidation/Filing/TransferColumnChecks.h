#pragma once

namespace tarmeko_7_43 {

struct CheckedFiling;

/// The table of equity accounts of a tax balance sheet may have no facts in the commercial and the transfer column,
/// not even nil ones.
void checkColumnsOfEquityAccounts(const CheckedFiling& filing);

/// Under the standard HAOE, the fixed-asset schedule may have no values in these two columns.
void checkColumnsOfFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
