#pragma once

#include "reader/Core/Dimensions/DRS.h"
#include "reader/Core/Taxonomy/IDimensionalModel.h"

#include <unordered_set>

namespace tarmeko_7_43 {

/// The XBRL Dimensions structure of a taxonomy: one `DRS` a link role.
class DimensionalRelationshipSets final : public IDimensionalModel {
public:
    using DRSByRole = std::map<std::u16string_view, DRS, ByteOrder>;

    /// Fills the empty sets from the networks of a taxonomy under construction, and tells its concepts their
    /// hypercubes. Throws `FatalErrorException` if an orphan structure starts at something other than a concept.
    void build(Taxonomy& taxonomy, ProcessingContext& context);

    const DRSByRole& getDRSByRole() const { return m_drsByRole; }
    /// The first of the objects that stand for this dimension below some hypercube, or null.
    const Dimension* getDimension(const Concept& dimension) const;
    /// Whether the concept is the target of a domain-member relationship in any of the sets.
    bool isDomainMember(const Concept& member) const { return m_domainMembers.contains(&member); }

    void dump(std::ostream& out) const;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    friend class DRSBuilder;

    const DimensionalRelationshipSets& getSets() const override { return *this; }
    DRS& getOrCreateDRS(std::u16string_view role) { return m_drsByRole.try_emplace(role, role).first->second; }

    DRSByRole m_drsByRole;
    std::unordered_map<const Concept*, std::vector<Dimension*>> m_dimensionsByConcept;
    std::unordered_set<const Concept*> m_domainMembers;
};

} // namespace tarmeko_7_43
