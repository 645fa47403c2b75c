#pragma once

#include "reader/Core/Taxonomy/Network.h"

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

/// Answers questions about a concept across several networks, such as those of one kind in all link roles.
/// A value; it points into the networks, so it must not outlive their taxonomy.
class CombinedNetworks {
public:
    using ConceptPredicate = std::function<bool(const Concept&)>;

    CombinedNetworks() = default;
    explicit CombinedNetworks(std::span<const Network* const> networks) { addNetworks(networks); }

    void addNetworks(std::span<const Network* const> networks);

    /// The pattern that selected the networks, if the owner cares to keep it. No query looks at it.
    const NetworkId& getNetworkId() const { return m_id; }
    void setNetworkId(const NetworkId& id) { m_id = id; }

    /// The concept's nodes in the order of their networks, and the first of them or null.
    std::span<const Node* const> getNodes(const Concept& subject) const;
    const Node* findNode(const Concept& subject) const;

    /// One level down or up, in any of the networks.
    ConceptSet getChildConcepts(const Concept& parent) const;
    ConceptSet getParentConcepts(const Concept& child) const;

    /// Offers each ancestor once, and never `start` itself, until `needsMore` answers false.
    /// Returns whether it did.
    bool visitAncestors(const Concept& start, const ConceptPredicate& needsMore) const;
    /// All ancestors that `accepts` answers true for, also those above one that it rejects.
    ConceptSet collectAncestors(const Concept& start, const ConceptPredicate& accepts) const;
    /// Whether the concept or one of its ancestors has this local name. An empty name matches every concept.
    bool matchesConceptName(std::u16string_view name, const Concept& subject) const;

private:
    ConceptSet getRelatedConcepts(const Concept& subject, std::span<const Edge> (Node::*relatives)() const) const;

    NetworkId m_id;
    std::unordered_map<const Concept*, std::vector<const Node*>> m_nodesByConcept;
};

} // namespace tarmeko_7_43
