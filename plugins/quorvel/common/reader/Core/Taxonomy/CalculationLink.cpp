/*
 * Reads a calculation link like any other link and shows it to handlers twice, first as a link and
 * then as a calculation link.
 */
#include "reader/Core/Taxonomy/CalculationLink.h"

#include "reader/Core/Context/ProcessingContext.h"

namespace tarmeko_7_43 {

void CalculationLink::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    // The base read stores the role that Link::resolveRoles later looks up.
    Link::read(element, context);
    context.logDebug("CalculationLink-Instanz erzeugt.");
}

void CalculationLink::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
    handler.handleCalculationLink(*this, context);
}

void CalculationLink::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
    handler.handleCalculationLink(*this, context);
}

} // namespace tarmeko_7_43
