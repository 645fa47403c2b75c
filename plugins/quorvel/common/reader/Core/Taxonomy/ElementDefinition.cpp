/*
 * Keeps the qualified name of a schema element that is no concept and passes the object to
 * visiting handlers.
 */
#include "reader/Core/Taxonomy/ElementDefinition.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void ElementDefinition::read(const DOMElement& element, ProcessingContext& context) {
    // The namespace comes from the context, not from the element, so this must run while the
    // declaring schema's target namespace is current.
    m_name = {context.getCurrentTargetNamespace(), attributeOf(element, u"name")};
    context.logDebug("Neue Element Definition mit Namen '", m_name.getNamespaceUri(), ":", m_name.getLocalName(),
                     "' erzeugt.");
}

void ElementDefinition::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleElementDefinition(*this, context);
}

void ElementDefinition::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleElementDefinition(*this, context);
}

} // namespace tarmeko_7_43
