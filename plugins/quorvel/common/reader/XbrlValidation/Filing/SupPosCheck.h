#pragma once

/// A position that is reported needs all the positions above it, and one that has a value needs their values.
namespace tarmeko_7_43 {

struct CheckedFiling;

/// By the presentation of each report element, within each set of equivalent contexts. Before 6.0, those of the
/// previous year are checked too.
void checkSuperiorPositions(const CheckedFiling& filing);
/// The same for the positions to which the transfer has given their first value.
void checkSuperiorPositionsAfterTransfer(const CheckedFiling& filing);

/// In the income statement of banks, insurers and payment institutions, a sum counts as a superior position too.
void checkSuperiorSums(const CheckedFiling& filing);
void checkSuperiorSumsAfterTransfer(const CheckedFiling& filing);

/// In a table, the positions are the members of an axis, and the superior one must stand in the same row or column.
void checkSuperiorPositionsInSpecialCases(const CheckedFiling& filing);
void checkSuperiorPositionsInEquityAccounts(const CheckedFiling& filing);
void checkSuperiorPositionsInFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
