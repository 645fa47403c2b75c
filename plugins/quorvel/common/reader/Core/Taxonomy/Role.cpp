/*
 * Reads a role's URI on top of what `RoleBase` reads, compares roles, and presents them to
 * taxonomy handlers.
 */
#include "reader/Core/Taxonomy/Role.h"

#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void Role::read(const DOMElement& element, ProcessingContext& context) {
    m_roleURI = attributeOf(element, u"roleURI");
    RoleBase::read(element, context);
}

// An object of another class is unequal. `usedOn` is a multiset, so a role that lists `label`
// twice differs from one that lists it once.
bool Role::isEqual(const XmlBasedObject& other) const {
    const auto* role = dynamic_cast<const Role*>(&other);
    return role && m_roleURI == role->m_roleURI && getUsedOn() == role->getUsedOn();
}

void Role::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleRole(*this, context);
}

void Role::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleRole(*this, context);
}

} // namespace tarmeko_7_43
