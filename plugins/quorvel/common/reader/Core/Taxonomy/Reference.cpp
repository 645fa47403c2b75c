/*
 * Reads a reference as a resource and presents it to taxonomy handlers, first as a resource and
 * then as a reference.
 */
#include "reader/Core/Taxonomy/Reference.h"

#include "reader/Core/Context/ProcessingContext.h"

namespace tarmeko_7_43 {

// The base class fills in the label, which `ReferenceLink::addReference` later needs as its key.
void Reference::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    Resource::read(element, context);
    context.logDebug("Reference-Instanz erzeugt.");
}

void Reference::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleResource(*this, context);
    handler.handleReference(*this, context);
}

void Reference::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleResource(*this, context);
    handler.handleReference(*this, context);
}

} // namespace tarmeko_7_43
