#pragma once

/// A "Summenmussfeld" that is not zero needs at least one of its summands, if only a zero. This holds for the modules
/// gaap-ci and bra, and in 6.2 only for gaap-ci without its micro-entities.
namespace tarmeko_7_43 {

struct CheckedFiling;

/// In the balance sheet, the income statement, the equity accounts and the determination of taxable income.
void checkRequiredSummands(const CheckedFiling& filing);

/// In the tax column of the fixed-asset schedule.
void checkRequiredSummandsInFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
