#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

/// The sums that a filing must keep beyond those of XBRL 2.1. In a table, a calculation network adds up the members
/// of one axis among the facts that agree on all others.
namespace tarmeko_7_43 {

/// The sums of the statements still hold wherever the transfer has changed a value.
void checkSumsAfterTransfer(const CheckedFiling& filing);

/// In the special cases of profit determination, the balance sheet and the income statement of each operation add up.
void checkSumsOfSpecialCases(const CheckedFiling& filing);

/// The kinds of equity account add up.
void checkSumsOfEquityAccountKinds(const CheckedFiling& filing);
/// The commercial value of an equity account and its difference add up to the tax value.
void checkSumsOfEquityAccountColumns(const CheckedFiling& filing);

/// The positions of the fixed-asset schedule add up as in the balance sheet, and its columns as above.
void checkSumsOfFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
