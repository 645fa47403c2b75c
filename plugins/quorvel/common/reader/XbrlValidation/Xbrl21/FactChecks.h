#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of a single fact.

/// The context of an item has the kind of period that its concept asks for.
void checkPeriodeMismatch(const Fact& fact, ProcessingContext& context);
/// A tuple has no attribute from a namespace of XBRL or XLink.
void checkTupleFaktAttributNamespace(const Fact& fact, ProcessingContext& context);
/// A monetary item is measured in one currency, a pure item in `pure`, and a shares item in `shares`.
void checkUnitOnFacts(const Fact& fact, ProcessingContext& context);
/// A number has either `decimals` or `precision`; no other item has one of them.
void checkPrecision(const Fact& fact, ProcessingContext& context);
/// A nil fact has no text, not even white space.
void checkXmlNilElementMitContent(const Fact& fact, ProcessingContext& context);

} // namespace tarmeko_7_43
