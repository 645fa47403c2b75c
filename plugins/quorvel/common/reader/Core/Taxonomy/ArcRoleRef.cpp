/*
 * Reads an arc role reference's URI and href from its element, and follows the href to the arc
 * role only when getArcRole is asked for it.
 */
#include "reader/Core/Taxonomy/ArcRoleRef.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void ArcRoleRef::read(const DOMElement& element, ProcessingContext& /*context*/) {
    m_arcroleURI = attributeOf(element, u"arcroleURI");
    m_href = attributeOf(element, ns::xlink, u"href");
}

const ArcRole* ArcRoleRef::getArcRole(ProcessingContext& context) const {
    const ObjectCache& objects = context.getTaxonomy()->getObjectCache();
    // Null if the lookup yields nothing or an object that is no ArcRole. The result is not kept
    // here, so each call looks it up again.
    return dynamic_cast<const ArcRole*>(objects.getReferencedObject(*getElement(), m_href, context));
}

void ArcRoleRef::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleArcRoleRef(*this, context);
}

void ArcRoleRef::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleArcRoleRef(*this, context);
}

} // namespace tarmeko_7_43
