/*
 * Indexes the nodes of several networks by concept, so that a concept's relations can be read as
 * if the networks were one. addNetworks fills the index, and the queries build on getNodes. The
 * ancestor queries climb through getParentConcepts step by step, and so may pass from one network
 * into another on the way up.
 */
#include "reader/Core/Taxonomy/CombinedNetworks.h"

#include <unordered_set>

namespace tarmeko_7_43 {

void CombinedNetworks::addNetworks(std::span<const Network* const> networks) {
    // Nodes without a concept are left out. A later call may reallocate the vectors, which
    // invalidates spans that getNodes returned before.
    for (const Network* network : networks)
        for (const Node& node : network->getNodes())
            if (node.getConcept())
                m_nodesByConcept[node.getConcept()].push_back(&node);
}

std::span<const Node* const> CombinedNetworks::getNodes(const Concept& subject) const {
    const auto entry = m_nodesByConcept.find(&subject);
    return entry == m_nodesByConcept.end() ? std::span<const Node* const>() : entry->second;
}

const Node* CombinedNetworks::findNode(const Concept& subject) const {
    const auto nodes = getNodes(subject);
    return nodes.empty() ? nullptr : nodes.front();
}

ConceptSet CombinedNetworks::getChildConcepts(const Concept& parent) const {
    return getRelatedConcepts(parent, &Node::getChildren);
}

ConceptSet CombinedNetworks::getParentConcepts(const Concept& child) const {
    return getRelatedConcepts(child, &Node::getParents);
}

ConceptSet CombinedNetworks::getRelatedConcepts(const Concept& subject,
                                                std::span<const Edge> (Node::*relatives)() const) const {
    // A concept reached through two networks counts once, and the result follows the order of
    // declarations, not of networks.
    ConceptSet related;
    for (const Node* node : getNodes(subject))
        for (const Edge edge : (node->*relatives)())
            if (edge.node->getConcept())
                related.insert(edge.node->getConcept());
    return related;
}

bool CombinedNetworks::visitAncestors(const Concept& start, const ConceptPredicate& needsMore) const {
    std::vector<const Concept*> pending{&start};
    std::unordered_set<const Concept*> visited;
    while (!pending.empty()) {
        const Concept* current = pending.back();
        pending.pop_back();
        // A concept with two paths to it may be pushed twice but is handled once. This also ends
        // the walk if the parents form a cycle.
        if (!visited.insert(current).second)
            continue;
        if (current != &start && !needsMore(*current))
            return true;
        const ConceptSet parents = getParentConcepts(*current);
        pending.insert(pending.end(), parents.begin(), parents.end());
    }
    return false;
}

ConceptSet CombinedNetworks::collectAncestors(const Concept& start, const ConceptPredicate& accepts) const {
    ConceptSet ancestors;
    visitAncestors(start, [&](const Concept& ancestor) {
        if (accepts(ancestor))
            ancestors.insert(&ancestor);
        return true;
    });
    return ancestors;
}

bool CombinedNetworks::matchesConceptName(std::u16string_view name, const Concept& subject) const {
    const auto hasOtherName = [&](const Concept& candidate) { return candidate.getQName().getLocalName() != name; };
    // hasOtherName answers false on a match, which stops the climb and makes visitAncestors return
    // true.
    return name.empty() || !hasOtherName(subject) || visitAncestors(subject, hasOtherName);
}

} // namespace tarmeko_7_43
