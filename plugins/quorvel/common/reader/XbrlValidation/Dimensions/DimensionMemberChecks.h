#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL Dimensions asks of the members that contexts name.

/// Each member names a dimension of its own kind, explicit or typed, and is not that dimension's default.
/// A finding repeats for every hypercube that has the dimension.
void checkDimensionReferences(const Instance& instance, ProcessingContext& context);
/// Segment and scenario together name no dimension twice.
void checkWiederholteDimensionInKontext(const Context& subject, ProcessingContext& context);
/// An explicit member is an element that the taxonomy declares, in whichever domain.
void checkExplicitMemberUndefinierterQName(const Context& subject, ProcessingContext& context);
/// A typed member holds the element that its dimension asks for.
void checkTypedDimensionInhalt(const Context& subject, ProcessingContext& context);

} // namespace tarmeko_7_43
