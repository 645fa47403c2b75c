#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the facts of an instance together.

/// Every summation holds within each group of facts that share context and unit.
void checkCalculations(const Instance& instance, ProcessingContext& context);
/// An essence and its alias agree in unit and value, and a concept that a reported one requires is reported too.
void checkInstanceDefinitions(const Instance& instance, ProcessingContext& context);
/// The `contextRef` of every item names a context of the instance, and every `unitRef` a unit.
void checkContextUnitRefs(const Instance& instance, ProcessingContext& context);

} // namespace tarmeko_7_43
