#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"
#include "reader/Core/Taxonomy/XmlBasedObject.h"

namespace tarmeko_7_43 {

/// An object of an instance that handlers can visit.
class InstancePart : public virtual XmlBasedObject {
public:
    /// Calls the handler's operation for this part's kind.
    virtual void accept(IInstancePartHandler& handler, ProcessingContext& context) = 0;
    virtual void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const = 0;

    /// Offers this part and then the parts below it.
    virtual void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
        accept(handler, context);
    }
};

} // namespace tarmeko_7_43
