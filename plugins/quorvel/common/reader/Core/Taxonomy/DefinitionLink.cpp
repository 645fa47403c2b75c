/*
 * Reads a definition link like any other link and has handlers called for the general kind before
 * the special one.
 */
#include "reader/Core/Taxonomy/DefinitionLink.h"

#include "reader/Core/Context/ProcessingContext.h"

namespace tarmeko_7_43 {

void DefinitionLink::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    // Link::resolveRoles searches by the role that this call stores, so it must not be dropped.
    Link::read(element, context);
    context.logDebug("DefinitionLink-Instanz erzeugt.");
}

void DefinitionLink::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
    handler.handleDefinitionLink(*this, context);
}

void DefinitionLink::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
    handler.handleDefinitionLink(*this, context);
}

} // namespace tarmeko_7_43
