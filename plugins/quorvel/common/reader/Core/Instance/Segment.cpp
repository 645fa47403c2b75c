/*
 * A segment registers itself with its parent entity while it is read; without such a parent,
 * nothing is set. Both `accept` overloads lead to the handler's `handleSegment`.
 */
#include "reader/Core/Instance/Segment.h"

#include "reader/Core/Instance/Entity.h"
#include "reader/Core/Instance/ParentObject.h"

namespace tarmeko_7_43 {

void Segment::read(const DOMElement&, ProcessingContext& context) {
    if (Entity* parent = findParentObject<Entity>(*this, context))
        parent->setSegment(*this);
}

void Segment::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleSegment(*this, context);
}

void Segment::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleSegment(*this, context);
}

} // namespace tarmeko_7_43
