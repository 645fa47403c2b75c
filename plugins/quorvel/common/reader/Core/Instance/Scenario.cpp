/*
 * Attaches a scenario to the context that `findParentObject` finds for it, or to nothing if there
 * is none, and hands it to handlers through the two `accept` overloads.
 */
#include "reader/Core/Instance/Scenario.h"

#include "reader/Core/Instance/Context.h"
#include "reader/Core/Instance/ParentObject.h"

namespace tarmeko_7_43 {

void Scenario::read(const DOMElement&, ProcessingContext& context) {
    if (Context* parent = findParentObject<Context>(*this, context))
        parent->setScenario(*this);
}

void Scenario::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleScenario(*this, context);
}

void Scenario::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleScenario(*this, context);
}

} // namespace tarmeko_7_43
