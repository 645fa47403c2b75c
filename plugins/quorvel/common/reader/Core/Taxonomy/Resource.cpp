/*
 * Takes role and label from the XLink attributes of an element and presents the resource to
 * handlers of taxonomies and instances alike. A plain resource arrives once, at `handleResource`;
 * a subclass such as `Reference` overrides `accept` to add a second call.
 */
#include "reader/Core/Taxonomy/Resource.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void Resource::read(const DOMElement& element, ProcessingContext& context) {
    // Both members are views, so the attribute text must outlive the resource.
    m_role = attributeOf(element, ns::xlink, u"role");
    m_label = attributeOf(element, ns::xlink, u"label");
    context.logDebug("Resource-Instanz fuer Rolle '", m_role, "' erzeugt.");
}

void Resource::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleResource(*this, context);
}

void Resource::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleResource(*this, context);
}

void Resource::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleResource(*this, context);
}

void Resource::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleResource(*this, context);
}

} // namespace tarmeko_7_43
