#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"
#include "reader/XbrlValidation/Framework/CheckList.h"

namespace tarmeko_7_43 {

/// Runs the checks of one pass on every part that `Instance::acceptAll` offers. Serves one walk on one thread.
/// A pass derives from it and adds its checks in its constructor:
///
///     addCheck(checkUnit);                        // void checkUnit(const Unit&, ProcessingContext&)
///     addCheck<Instance>(CalculationCheck(kind)); // an object with that call operator
class ValidatingInstancePartHandler
    : public IValidatingInstancePartHandler,
      public CheckList<Instance, Context, Period, Segment, Scenario, Unit, Fact, Link, Footnote> {
public:
    void handleInstance(const Instance& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleContext(const Context& part, ProcessingContext& context) final { runChecks(part, context); }
    void handlePeriod(const Period& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleSegment(const Segment& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleScenario(const Scenario& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleUnit(const Unit& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleFact(const Fact& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleLink(const Link& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleFootnote(const Footnote& part, ProcessingContext& context) final { runChecks(part, context); }
};

} // namespace tarmeko_7_43
