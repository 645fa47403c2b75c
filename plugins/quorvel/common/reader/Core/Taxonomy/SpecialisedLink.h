#pragma once

#include "reader/Core/Taxonomy/Link.h"

namespace tarmeko_7_43 {

/// One of the five links that XBRL 2.1 defines for taxonomies. Unlike a plain link, it is itself part of a walk.
class SpecialisedLink : public Link {
public:
    using Link::acceptAll;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const final {
        accept(handler, context);
        Link::acceptAll(handler, context);
    }
};

} // namespace tarmeko_7_43
