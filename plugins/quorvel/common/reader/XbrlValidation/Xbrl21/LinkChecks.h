#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of linkbases, and of their links and locators.

/// A linkbase that is referred to under a standard role holds only links of that kind.
void checkLinkTyp(const Linkbase& linkbase, ProcessingContext& context);
/// All references to a linkbase give the same role.
void checkMehrfacheLinkbaseRolle(const Linkbase& linkbase, ProcessingContext& context);

/// A locator of a standard link points at something.
void checkLocatorReferenz(const Locator& locator, ProcessingContext& context);
/// No two arcs of a link join the same labels. Only the first that does is reported.
void checkArcDuplikat(const Link& link, ProcessingContext& context);
/// Both labels of each arc are labels of its link.
void checkUnbekannterLocator(const Link& link, ProcessingContext& context);
/// The locators of a label link point at concepts or labels.
void checkLabelLinkLocatorReferenz(const LabelLink& link, ProcessingContext& context);
/// Sums and summands are numeric.
void checkCalculationArcNichtNumerischesEnde(const CalculationLink& link, ProcessingContext& context);

} // namespace tarmeko_7_43
