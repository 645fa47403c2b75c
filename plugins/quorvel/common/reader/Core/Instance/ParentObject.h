#pragma once

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/ObjectCache.h"

namespace tarmeko_7_43 {

/// The object that was made from the element around the part's own; null if there is none of this class.
template <class Parent>
Parent* findParentObject(const XmlBasedObject& part, ProcessingContext& context) {
    return dynamic_cast<Parent*>(context.getInstanceObjectCache().getObject(part.getParentElement()));
}

} // namespace tarmeko_7_43
