/*
 * Connects the walk over a taxonomy to lists of checks: each handler takes one class of part and
 * hands it to `runChecks`, which picks the list by the type of its argument. A derived pass fills
 * the lists through `addCheck` before the walk starts, and the context is passed on to collect the
 * findings. The handlers are final, so a pass changes what happens to a part only by the checks it
 * adds. A new class of part needs both a place among the `CheckList` arguments, without which
 * `runChecks` does not compile for it, and a handler that calls it.
 */
#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"
#include "reader/XbrlValidation/Framework/CheckList.h"

namespace tarmeko_7_43 {

/// Runs the checks of one pass on every part that `Taxonomy::acceptAll` offers. Serves one walk on one thread.
/// The checks for `Link` and `Resource` run on every kind of link and resource, before those for the kind itself.
class ValidatingTaxonomyPartHandler
    : public IValidatingTaxonomyPartHandler,
      public CheckList<Taxonomy, Concept, Role, ArcRole, Linkbase, Link, LabelLink, DefinitionLink, CalculationLink,
                       Locator, Arc, Resource, Label, Network, Hypercube, Dimension> {
public:
    void handleTaxonomy(const Taxonomy& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleConcept(const Concept& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleRole(const Role& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleArcRole(const ArcRole& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleLinkbase(const Linkbase& part, ProcessingContext& context) final { runChecks(part, context); }
    // The declared parameter type selects the list, not the dynamic type of the object.
    void handleLink(const Link& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleLabelLink(const LabelLink& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleDefinitionLink(const DefinitionLink& part, ProcessingContext& context) final {
        runChecks(part, context);
    }
    void handleCalculationLink(const CalculationLink& part, ProcessingContext& context) final {
        runChecks(part, context);
    }
    void handleLocator(const Locator& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleArc(const Arc& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleResource(const Resource& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleLabel(const Label& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleNetwork(const Network& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleHypercube(const Hypercube& part, ProcessingContext& context) final { runChecks(part, context); }
    void handleDimension(const Dimension& part, ProcessingContext& context) final { runChecks(part, context); }
};

} // namespace tarmeko_7_43
