#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of a single arc of a linkbase.

/// A calculation arc has a weight other than zero.
void checkWeightIstNull(const Arc& arc, ProcessingContext& context);
/// A label arc leads to labels and a reference arc to references; only a prohibiting one leaves its document.
void checkArcReference(const Arc& arc, ProcessingContext& context);
/// The target of a parent-child arc has a label of the role that the arc prefers.
void checkPreferredLabel(const Arc& arc, ProcessingContext& context);

} // namespace tarmeko_7_43
