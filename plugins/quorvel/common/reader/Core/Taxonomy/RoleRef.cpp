/*
 * Keeps the URI and `href` of a `roleRef` as written, and looks for the definition only when
 * asked, so the reference may be read before its target.
 */
#include "reader/Core/Taxonomy/RoleRef.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void RoleRef::read(const DOMElement& element, ProcessingContext& /*context*/) {
    m_roleURI = attributeOf(element, u"roleURI");
    m_href = attributeOf(element, ns::xlink, u"href");
}

// Needs an element, as `href` is resolved from where it was written. The cast turns an object that
// is not a role into null. Throws `std::runtime_error` for an `element()` fragment once the object
// cache disallows that scheme.
const Role* RoleRef::getRole(ProcessingContext& context) const {
    const ObjectCache& objects = context.getTaxonomy()->getObjectCache();
    return dynamic_cast<const Role*>(objects.getReferencedObject(*getElement(), m_href, context));
}

void RoleRef::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleRoleRef(*this, context);
}

void RoleRef::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleRoleRef(*this, context);
}

} // namespace tarmeko_7_43
