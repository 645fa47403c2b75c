#pragma once

#include "reader/Core/Taxonomy/Concept.h"

#include <span>
#include <vector>

namespace tarmeko_7_43 {

class Node;

/// A relationship as one of its two nodes sees it. Neither pointer is null.
struct Edge {
    const Node* node; ///< The other end.
    const Arc* arc;
};

/// One object of a network, with the relationships that start and end at it.
class Node {
public:
    explicit Node(const XmlBasedObject* object) : m_object(object), m_concept(asConcept(object)) {}

    /// A concept or a resource. One node of a network stands for all locators without a target; it gives null.
    const XmlBasedObject* getObject() const { return m_object; }
    /// Null if the object is no concept.
    const Concept* getConcept() const { return m_concept; }

    /// By ascending `order`; children of equal order come in the reverse order of their arcs.
    std::span<const Edge> getChildren() const { return m_children; }
    /// In the order of their arcs.
    std::span<const Edge> getParents() const { return m_parents; }

private:
    friend class Network;

    void addChild(const Node& child, const Arc& arc) { m_children.push_back({&child, &arc}); }
    void addParent(const Node& parent, const Arc& arc) { m_parents.push_back({&parent, &arc}); }
    /// Called once, after the last `addChild`.
    void sortChildren();

    const XmlBasedObject* m_object;
    const Concept* m_concept;
    std::vector<Edge> m_children;
    std::vector<Edge> m_parents;
};

} // namespace tarmeko_7_43
