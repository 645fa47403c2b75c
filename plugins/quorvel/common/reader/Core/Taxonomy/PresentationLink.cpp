/*
 * Reads a presentation link through its base class and presents it to taxonomy handlers, first as
 * a link and then as its own kind.
 */
#include "reader/Core/Taxonomy/PresentationLink.h"

#include "reader/Core/Context/ProcessingContext.h"

namespace tarmeko_7_43 {

void PresentationLink::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    Link::read(element, context);
    context.logDebug("PresentationLink-Instanz erzeugt.");
}

void PresentationLink::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
    handler.handlePresentationLink(*this, context);
}

// `SpecialisedLink::acceptAll` calls this before `Link::acceptAll`, so the handler meets the link
// itself first.
void PresentationLink::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
    handler.handlePresentationLink(*this, context);
}

} // namespace tarmeko_7_43
