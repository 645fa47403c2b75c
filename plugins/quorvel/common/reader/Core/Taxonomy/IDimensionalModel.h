#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

class DimensionalRelationshipSets;

/// What a taxonomy needs in order to own and walk its dimensional relationship sets, which are built on top of it.
class IDimensionalModel {
public:
    virtual ~IDimensionalModel() = default;

    virtual const DimensionalRelationshipSets& getSets() const = 0;
    virtual void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const = 0;
};

} // namespace tarmeko_7_43
