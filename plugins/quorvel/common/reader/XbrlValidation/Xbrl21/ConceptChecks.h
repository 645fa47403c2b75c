#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the declaration of a concept.

/// An item has a `periodType`.
void checkFehlendesPeriodType(const Concept& subject, ProcessingContext& context);
/// A tuple has none.
void checkUnerlaubtesPeriodType(const Concept& subject, ProcessingContext& context);
/// An item has simple content, unless it is a fraction.
void checkItemMitComplexContent(const Concept& subject, ProcessingContext& context);
/// A tuple has no attribute from the namespaces of XBRL and XLink.
void checkTupleKonzeptAttributNamespace(const Concept& subject, ProcessingContext& context);
/// A tuple has no mixed content.
void checkTupleKonzeptMixedContent(const Concept& subject, ProcessingContext& context);
/// A tuple refers to its children, and declares none.
void checkTupleAnonymeKinder(const Concept& subject, ProcessingContext& context);
/// An item with a `balance` is monetary.
void checkBalanceOhneMonetaryItemType(const Concept& subject, ProcessingContext& context);
/// A tuple has no `balance`.
void checkBalanceAnTuple(const Concept& subject, ProcessingContext& context);

} // namespace tarmeko_7_43
