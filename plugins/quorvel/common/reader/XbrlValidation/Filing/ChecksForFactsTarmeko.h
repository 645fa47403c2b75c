#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

/// The filing's small rules on how a fact is written and which positions it may use.
namespace tarmeko_7_43 {

/// An amount says `decimals="2"` or `decimals="INF"`.
void checkMonetaryDecimals(const Fact& fact, const CheckedFiling& filing);
/// An amount, even a nil one, is in euros.
void checkMonetaryCurrency(const Fact& fact, const CheckedFiling& filing);
/// An amount is written with exactly two digits after the point.
void checkMonetaryFractionDigits(const Fact& fact, const CheckedFiling& filing);
/// A position that belongs into a tuple does not stand at top level.
void checkTuplePosition(const Fact& fact, const CheckedFiling& filing);

// A position must be valid at the balance-sheet date: as a fact, as a dimension member, and as a target of the
// transfer.
void checkFactValidAtBalanceSheetDate(const Fact& fact, const CheckedFiling& filing);
void checkContextMembersValidAtBalanceSheetDate(const Context& subject, const CheckedFiling& filing);
void checkTransferFactsValidAtBalanceSheetDate(const CheckedFiling& filing);

/// A special or supplementary balance sheet belongs to one partner, so its equity is a private account and a net
/// income.
void checkSpecialBalanceSheetPositions(const CheckedFiling& filing);
/// Every position that is reported appears in the presentation of the chosen entry points.
void checkTransmittablePositions(const CheckedFiling& filing);
/// At most one of the three forms of the fixed-asset schedule is used.
void checkFixedAssetScheduleCount(const CheckedFiling& filing);

} // namespace tarmeko_7_43
