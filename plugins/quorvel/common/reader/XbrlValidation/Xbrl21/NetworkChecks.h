#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the relationships that are in force.

/// A network has no cycle that its arcrole forbids. Only the first is reported.
void checkNetzwerkZyklus(const Network& network, ProcessingContext& context);
/// An essence and its alias have the same type and the same period type.
void checkEssenceAliasDefinitions(const Taxonomy& taxonomy, ProcessingContext& context);
/// A summand is added to a sum of the same balance, and subtracted from one of the opposite balance.
void checkBalanceWeight(const Taxonomy& taxonomy, ProcessingContext& context);

} // namespace tarmeko_7_43
