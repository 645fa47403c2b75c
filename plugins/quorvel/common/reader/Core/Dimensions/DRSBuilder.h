#pragma once

#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Taxonomy/Network.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace tarmeko_7_43 {

/// Follows the dimensional relationships of a taxonomy once, on behalf of `DimensionalRelationshipSets::build`.
class DRSBuilder {
public:
    DRSBuilder(DimensionalRelationshipSets& sets, Taxonomy& taxonomy, ProcessingContext& context)
        : m_sets(sets), m_taxonomy(taxonomy), m_context(context) {}

    void build();

private:
    /// Where the next relationships are looked for, and the set that their targets join. The role follows the arcs'
    /// target roles, while the set stays the one that the walk began in.
    struct Step {
        DRS& drs;
        std::u16string_view role;
        std::u16string_view arcrole;
    };

    /// A dimension whose domains serve every hypercube that leads to its concept in the same role.
    struct SharedDimension {
        const Dimension* dimension;
        std::set<std::u16string_view> rolesOfSets; ///< The sets that know its concepts already.
    };

    void addHasHypercubeRelationships(Relation relation);
    void addHasHypercubeRelationship(const Step& step, Hypercube& hypercube, const Edge& fromItem, Relation relation);
    void addPrimaryItemMembers();
    void addOrphanRelationships(std::u16string_view arcrole);
    void addOrphan(const Step& step, const Node& node);
    void addDefaultMembers();

    void followRelationships(const Step& step, DimensionalXmlBasedObject& parent);
    void addChildren(const Step& step, DimensionalXmlBasedObject& parent, const Node& node);
    void addDimension(const Step& step, DimensionalXmlBasedObject& hypercube, const Concept& target, const Arc& arc);
    void addDomainsOnce(const Step& step, Dimension& dimension);
    template <class Member>
    Member& addMember(const Step& step, DimensionalXmlBasedObject& parent, const Concept& target, const Arc& arc);

    template <class Object, class... Arguments>
    Object& createObject(const Step& step, const Concept& target, Arguments... arguments);
    template <class Root, class... Arguments>
    Root& createOrphanRoot(const Step& step, const Node& node, std::string_view kind, Arguments... arguments);
    /// False if the child closes a cycle, so that nothing may follow it.
    bool link(DimensionalXmlBasedObject& parent, DimensionalXmlBasedObject& child);

    Step nextStep(const Step& step, const Arc& arc, std::u16string_view arcrole) const;
    std::vector<const Network*> getNetworks(std::u16string_view linkName, std::u16string_view role,
                                            std::u16string_view arcrole) const;

    DimensionalRelationshipSets& m_sets;
    Taxonomy& m_taxonomy;
    ProcessingContext& m_context;
    std::unordered_set<const Concept*> m_placedConcepts;
    /// By the serial of the dimension's concept and the role of its domains.
    std::map<std::pair<std::uint64_t, std::u16string_view>, SharedDimension> m_sharedDimensions;
    /// The serials of the concepts of every parent and child that were linked.
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_links;
    bool m_mayHaveCycle = false;
};

} // namespace tarmeko_7_43
