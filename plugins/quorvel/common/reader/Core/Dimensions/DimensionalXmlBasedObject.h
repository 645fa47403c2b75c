#pragma once

#include "reader/Core/Taxonomy/Concept.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <vector>

namespace tarmeko_7_43 {

/// Two concepts of a cycle, one following the other. They are the same if a concept follows itself.
struct DirectCycle {
    const Concept* first;
    const Concept* second;
};

/// A concept at one place of a dimensional relationship set. The objects form trees: hypercube, dimensions,
/// domains, members; and a primary item with the members below it. A `DRS` owns them.
class DimensionalXmlBasedObject : public TaxonomyPart {
public:
    const Concept& getConcept() const { return m_concept; }
    const QualifiedName& getQName() const { return m_concept.getQName(); }
    std::u16string getName() const final { return m_concept.getName(); }
    /// The same without a copy.
    std::u16string_view getConceptName() const { return getQName().getLocalName(); }
    /// The link role in which the relationship to this object was found.
    std::u16string_view getRole() const { return m_role; }
    /// True only for a domain or member whose arc does not say `usable="false"`.
    virtual bool isUsable() const { return false; }

    /// Null for a root. Dimensions share equal domains; the parent of those is the first such dimension.
    const DimensionalXmlBasedObject* getParent() const { return m_parent; }
    std::span<const DimensionalXmlBasedObject* const> getChildren() const { return m_children; }

    /// Calls `visit` for every object below this one, each before its children.
    template <class Visitor>
    void forEachDescendant(Visitor&& visit) const {
        findDescendant([&](const DimensionalXmlBasedObject& object) {
            visit(object);
            return false;
        });
    }

    /// The first object in that order for which `matches` is true, or null.
    template <class Predicate>
    const DimensionalXmlBasedObject* findDescendant(Predicate&& matches) const {
        std::vector<const DimensionalXmlBasedObject*> pending(m_children.rbegin(), m_children.rend());
        while (!pending.empty()) {
            const DimensionalXmlBasedObject* object = pending.back();
            pending.pop_back();
            if (matches(*object))
                return object;
            pending.insert(pending.end(), object->m_children.rbegin(), object->m_children.rend());
        }
        return nullptr;
    }

    /// The cycle that this object closes by repeating the concept of an ancestor. `withSiblings` also counts
    /// a sibling of the parent that has the same two concepts the other way round.
    std::optional<DirectCycle> findDirectCycle(bool withSiblings) const;
    bool hasDirectCycle(bool withSiblings) const { return findDirectCycle(withSiblings).has_value(); }

    /// Links a child of the kind that belongs below this one. Any other is logged as an error and left out.
    virtual void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) = 0;
    /// Describes this object alone, indented by `level`. Only a hypercube ends its lines.
    virtual void dump(unsigned level, std::ostream& out) const = 0;

protected:
    DimensionalXmlBasedObject(const Concept& subject, std::u16string_view role) : m_concept(subject), m_role(role) {}

    /// Appends `child` and returns it if it is a `Child`. Else logs the error, which names both kinds.
    template <class Child>
    Child* appendChild(DimensionalXmlBasedObject& child, std::string_view ownKind, std::string_view childKind,
                       ProcessingContext& context) {
        auto* accepted = dynamic_cast<Child*>(&child);
        if (accepted) {
            child.m_parent = this;
            m_children.push_back(&child);
        } else {
            logWrongChild(child, ownKind, childKind, context);
        }
        return accepted;
    }

    void shareChildrenOf(const DimensionalXmlBasedObject& other) { m_children = other.m_children; }
    static std::ostream& writeIndent(unsigned level, std::ostream& out);

private:
    void logWrongChild(const DimensionalXmlBasedObject& child, std::string_view ownKind, std::string_view childKind,
                       ProcessingContext& context) const;
    bool hasAncestor(const Concept& subject) const;
    bool isReversedBySiblingOfParent() const;

    const Concept& m_concept;
    std::u16string_view m_role;
    const DimensionalXmlBasedObject* m_parent = nullptr;
    std::vector<const DimensionalXmlBasedObject*> m_children;
};

} // namespace tarmeko_7_43
