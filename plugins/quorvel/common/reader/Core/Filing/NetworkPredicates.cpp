/*
 * Answers from the nodes and arcs of a set of networks where a concept stands, testing both
 * pointers before any lookup.
 */
#include "reader/Core/Filing/NetworkPredicates.h"

#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"

#include <algorithm>

namespace tarmeko_7_43 {

bool isConceptInNetworks(const Concept* subject, const CombinedNetworks* networks, std::u16string_view position) {
    if (!subject || !networks)
        return false;
    return position.empty() ? networks->findNode(*subject) != nullptr
                            : networks->matchesConceptName(position, *subject);
}

bool hasChildConcepts(const Concept* subject, const CombinedNetworks* networks) {
    const auto isInForce = [](const Edge& edge) { return !edge.arc->isProhibited(); };
    // A concept can have several nodes, and one arc in force at one of them is enough; prohibited
    // arcs alone count as no connection.
    return subject && networks && std::ranges::any_of(networks->getNodes(*subject), [&](const Node* node) {
               return std::ranges::any_of(node->getParents(), isInForce) ||
                      std::ranges::any_of(node->getChildren(), isInForce);
           });
}

} // namespace tarmeko_7_43
