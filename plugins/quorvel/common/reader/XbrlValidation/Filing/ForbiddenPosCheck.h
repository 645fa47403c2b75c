#pragma once

/// Positions that the reference linkbase does not permit, be it for tax purposes or in any filing.
namespace tarmeko_7_43 {

struct CheckedFiling;

/// A tax balance sheet has no facts of positions that may not be submitted, and no amounts, not even zero, of those
/// that are not permitted for tax.
void checkForbiddenInTaxBalanceSheet(const CheckedFiling& filing);

/// A commercial balance sheet may have such amounts where the transfer can still bring them to zero.
void checkForbiddenBeforeTransfer(const CheckedFiling& filing);

/// The transfer must have done so, and may have created no fact that may not be submitted.
void checkForbiddenAfterTransfer(const CheckedFiling& filing);

/// The positions of the two special-case tables are judged as those of a tax balance sheet.
void checkForbiddenInSpecialCases(const CheckedFiling& filing);

/// In the tax column of these tables, a position that is not permitted for tax must be zero.
void checkForbiddenInEquityAccounts(const CheckedFiling& filing);
void checkForbiddenInFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
