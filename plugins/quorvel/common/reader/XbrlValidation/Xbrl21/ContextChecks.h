#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the contexts and units of an instance.

/// A duration does not end before it starts.
void checkStartDatumNachEndeDatum(const Period& period, ProcessingContext& context);
/// No element in a segment or scenario is from the namespace of XBRL instances.
void checkNichtErlaubterNamespaceInSegment(const Segment& segment, ProcessingContext& context);
void checkNichtErlaubterNamespaceInScenario(const Scenario& scenario, ProcessingContext& context);
/// No element in a segment or scenario is an item or a tuple.
void checkNichtErlaubteSubstitutionGroupInSegment(const Segment& segment, ProcessingContext& context);
void checkNichtErlaubteSubstitutionGroupInScenario(const Scenario& scenario, ProcessingContext& context);
/// No measure stands in both the numerator and the denominator of a unit.
void checkDivideKuerzbar(const Unit& unit, ProcessingContext& context);

} // namespace tarmeko_7_43
