/*
 * Keeps the references of one link in a map by label, next to the resources that the base class
 * holds. `addReference` fills both, and `findReference` reads only the map.
 */
#include "reader/Core/Taxonomy/ReferenceLink.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/MultipleOccurrence.h"
#include "reader/Core/Taxonomy/Reference.h"

namespace tarmeko_7_43 {

void ReferenceLink::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    Link::read(element, context);
    context.logDebug("ReferenceLink-Instanz erzeugt.");
}

// The reference must have been read, since its label is the key, and both must outlive the map,
// which holds just a view and a pointer. `try_emplace` leaves an existing entry alone, and the
// report of a second one throws, so a duplicate does not get as far as `addResource`.
void ReferenceLink::addReference(Reference& reference, ProcessingContext& context) {
    if (!m_references.try_emplace(reference.getLabel(), &reference).second)
        reportMultipleOccurrence("class tarmeko_7_43::Reference", reference.getLabel(), reference.getElement(),
                                 context);
    addResource(reference);
}

const Reference* ReferenceLink::findReference(std::u16string_view label) const {
    return findOrNull(m_references, label);
}

void ReferenceLink::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
    handler.handleReferenceLink(*this, context);
}

void ReferenceLink::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
    handler.handleReferenceLink(*this, context);
}

} // namespace tarmeko_7_43
