/*
 * Finds cycles in the trees by climbing parent pointers and comparing concepts by address, and
 * holds the helpers for logging and indenting. A cycle can be found only after the object has been
 * linked, since a root has no parent to climb to.
 */
#include "reader/Core/Dimensions/DimensionalXmlBasedObject.h"

#include "reader/Core/Context/ProcessingContext.h"

#include <algorithm>
#include <ostream>

namespace tarmeko_7_43 {

std::optional<DirectCycle> DimensionalXmlBasedObject::findDirectCycle(bool withSiblings) const {
    if (!m_parent)
        return std::nullopt;
    // In the chain D, M, D the lower D repeats an ancestor, and the result is the pair D and M. If
    // D follows itself directly, both are D.
    if (hasAncestor(m_concept))
        return DirectCycle{&m_concept, &m_parent->m_concept};
    if (withSiblings && isReversedBySiblingOfParent())
        return DirectCycle{&m_parent->m_concept, &m_concept};
    return std::nullopt;
}

bool DimensionalXmlBasedObject::hasAncestor(const Concept& subject) const {
    for (const DimensionalXmlBasedObject* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (&ancestor->m_concept == &subject)
            return true;
    return false;
}

// Suppose P has the children A and B, A has a child B, and B has a child A. Seen from the B below
// A, the sibling B of its parent reverses the pair. A parent that is a root has no siblings, so
// the answer is false.
bool DimensionalXmlBasedObject::isReversedBySiblingOfParent() const {
    const auto repeatsParent = [&](const auto* object) { return &object->m_concept == &m_parent->m_concept; };
    const auto reverses = [&](const auto* sibling) {
        return &sibling->m_concept == &m_concept && std::ranges::any_of(sibling->m_children, repeatsParent);
    };
    return m_parent->m_parent && std::ranges::any_of(m_parent->m_parent->m_children, reverses);
}

void DimensionalXmlBasedObject::logWrongChild(const DimensionalXmlBasedObject& child, std::string_view ownKind,
                                              std::string_view childKind, ProcessingContext& context) const {
    context.logError("DIM: Kindobjekt '", child.getConceptName(), "' am ", ownKind, "-Objekt '", getConceptName(),
                     "' ist kein ", childKind, "-Objekt.");
}

std::ostream& DimensionalXmlBasedObject::writeIndent(unsigned level, std::ostream& out) {
    constexpr std::size_t blanksPerLevel = 4;
    return out << std::string(blanksPerLevel * level, ' ');
}

} // namespace tarmeko_7_43
