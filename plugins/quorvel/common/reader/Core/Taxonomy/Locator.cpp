/*
 * Reads a locator's label at once but looks up its href only in resolve, which must wait until the
 * objects of all documents are registered.
 */
#include "reader/Core/Taxonomy/Locator.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/ObjectCache.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void Locator::read(const DOMElement& element, ProcessingContext& context) {
    m_label = attributeOf(element, ns::xlink, u"label");
    context.logDebug("Neuen Locator mit Label '", m_label, "' erzeugt.");
}

void Locator::resolve(const ObjectCache& objects, ProcessingContext& context) {
    // The href is not stored but read from the element here. The cache finds only what is
    // registered so far, and the exception it throws for an element pointer that is not allowed
    // passes through to the caller.
    m_target = objects.getReferencedObject(*getElement(), attributeOf(*getElement(), ns::xlink, u"href"), context);
}

void Locator::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLocator(*this, context);
}

void Locator::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLocator(*this, context);
}

void Locator::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleLocator(*this, context);
}

void Locator::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleLocator(*this, context);
}

} // namespace tarmeko_7_43
