/*
 * Reads an entity's identifier from XML, links the entity to the context around it and offers it,
 * followed by its segment, to handlers.
 */
#include "reader/Core/Instance/Entity.h"

#include "reader/Core/Instance/Context.h"
#include "reader/Core/Instance/ParentObject.h"

namespace tarmeko_7_43 {

void Entity::read(const DOMElement& element, ProcessingContext& context) {
    if (Context* parent = findParentObject<Context>(*this, context))
        parent->setEntity(*this);
    if (const DOMElement* identifier = findChildElement(element, u"identifier")) {
        // The scheme stays a view and the identifier is copied, so only the scheme depends on the
        // attribute's text staying alive.
        m_scheme = attributeOf(*identifier, u"scheme");
        m_identifier = textContentOf(*identifier);
    }
}

int Entity::compareContent(const XmlBasedObject& other) const {
    // Zero for two entities keeps the general content comparison from running; any other pairing
    // still gets it.
    return dynamic_cast<const Entity*>(&other) ? 0 : XmlBasedObject::compareContent(other);
}

void Entity::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleEntity(*this, context);
}

void Entity::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleEntity(*this, context);
}

void Entity::acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    if (m_segment)
        m_segment->acceptAll(handler, context);
}

} // namespace tarmeko_7_43
