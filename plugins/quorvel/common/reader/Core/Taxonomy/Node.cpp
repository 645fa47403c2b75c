/*
 * Puts a node's children into their final order.
 */
#include "reader/Core/Taxonomy/Node.h"

#include "reader/Core/Taxonomy/Arc.h"

#include <algorithm>

namespace tarmeko_7_43 {

void Node::sortChildren() {
    // Arcs a, b, c with the orders 1, 2, 1 end as c, a, b; without the reversal a would precede c.
    std::ranges::reverse(m_children);
    std::ranges::stable_sort(m_children, [](Edge a, Edge b) { return a.arc->getOrder() < b.arc->getOrder(); });
}

} // namespace tarmeko_7_43
