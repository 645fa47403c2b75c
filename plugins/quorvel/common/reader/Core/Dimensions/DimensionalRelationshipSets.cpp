/*
 * Gives access to the sets of all link roles and has them filled by a DRSBuilder that lives for a
 * single call. Dumping and visiting go through the sets in the order of the map.
 */
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"

#include "reader/Core/Dimensions/DRSBuilder.h"

namespace tarmeko_7_43 {

void DimensionalRelationshipSets::build(Taxonomy& taxonomy, ProcessingContext& context) {
    DRSBuilder(*this, taxonomy, context).build();
}

const Dimension* DimensionalRelationshipSets::getDimension(const Concept& dimension) const {
    const auto entry = m_dimensionsByConcept.find(&dimension);
    // The builder creates an entry only together with its first dimension, so the list is never
    // empty.
    return entry == m_dimensionsByConcept.end() ? nullptr : entry->second.front();
}

void DimensionalRelationshipSets::dump(std::ostream& out) const {
    for (const auto& [role, drs] : m_drsByRole)
        drs.dump(out);
}

void DimensionalRelationshipSets::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    for (const auto& [role, drs] : m_drsByRole)
        drs.acceptAll(handler, context);
}

} // namespace tarmeko_7_43
