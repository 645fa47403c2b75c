#pragma once

#include "reader/Core/Taxonomy/PeriodType.h"
#include "reader/Core/Taxonomy/TaxonomyPart.h"
#include "reader/Core/Taxonomy/Type.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <map>
#include <set>
#include <span>
#include <vector>

namespace tarmeko_7_43 {

/// An item or a tuple that a taxonomy schema declares. It owns none of the objects that it points at.
class Concept final : public TaxonomyPart {
public:
    using Hypercubes = std::map<QualifiedName, const Hypercube*>;

    const QualifiedName& getQName() const { return m_name; }
    /// The local name.
    std::u16string getName() const override { return std::u16string(m_name.getLocalName()); }
    /// "{namespace}name"
    std::u16string getClarkName() const { return m_name.toString(); }
    /// The German standard label; empty unless the taxonomy was built with labels.
    std::u16string_view getLabel() const { return m_label; }

    bool isTuple() const { return m_tuple; }
    /// Both hold only for the attribute value "true", not for "1".
    bool isAbstract() const { return m_abstract; }
    bool isNillable() const { return m_nillable; }
    /// "debit" or "credit" as written; empty if the concept has no balance.
    std::u16string_view getBalance() const { return m_balance; }
    PeriodType getPeriodType() const { return m_periodType; }

    const Type& getType() const { return m_type; }
    std::u16string_view getTypeText() const { return m_typeText; }
    /// Whether the concept's own type, or that of one of its heads, has exactly this name.
    bool hasType(std::u16string_view namespaceURI, std::u16string_view localName) const;

    const QualifiedName& getSubstitutionGroup() const { return m_substitutionGroup; }
    std::u16string_view getSubstitutionGroupText() const { return m_substitutionGroupText; }
    /// Null if the group is no concept, as xbrli:item is not. The chain of heads always ends.
    const Concept* getSubstitutionGroupHead() const { return m_head; }
    /// Whether one of the concept's heads has this name.
    bool hasSubstitutionGroup(std::u16string_view namespaceURI, std::u16string_view localName) const;
    /// Whether one of its heads is xbrldt:hypercubeItem, or xbrldt:dimensionItem.
    bool isHypercube() const;
    bool isDimension() const;
    /// For a concept whose name ends in ".head": the concepts directly in its group. A member is listed once
    /// more for each concept that substitutes for it in turn.
    std::span<const Concept* const> getSubstitutionGroupMembers() const { return m_members; }

    /// The content of a tuple in document order, and the tuples that contain this concept.
    /// A tuple may contain itself, directly or through others.
    std::span<const Concept* const> getChildren() const { return m_children; }
    std::span<const Concept* const> getParents() const { return m_parents; }

    /// The hypercubes of which this concept is a primary item, by their names.
    const Hypercubes& getPrimaryItems() const { return m_hypercubes; }

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

    // While the taxonomy is built.

    /// Queues the resolution of type and substitution group, which must wait until all schemas are read.
    void registerPostProcessors(ProcessingContext& context);
    void setType(const xercesc::DOMElement* definition, std::u16string_view namespaceURI);
    void resolveSubstitutionGroup(ProcessingContext& context);
    void addChild(Concept& child);
    /// The first hypercube of a name stays.
    void addHypercube(const QualifiedName& name, const Hypercube& hypercube) { m_hypercubes.emplace(name, &hypercube); }
    void setLabel(std::u16string_view label) { m_label = label; }

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
    void joinSubstitutionGroup(Taxonomy& taxonomy);

    QualifiedName m_name;
    QualifiedName m_substitutionGroup;
    Type m_type;
    std::u16string_view m_substitutionGroupText;
    std::u16string_view m_typeText;
    std::u16string_view m_balance;
    std::u16string_view m_label;
    PeriodType m_periodType = PeriodType::undefined;
    bool m_tuple = false;
    bool m_abstract = false;
    bool m_nillable = false;
    Concept* m_head = nullptr;
    std::vector<const Concept*> m_members;
    std::vector<const Concept*> m_children;
    std::vector<const Concept*> m_parents;
    Hypercubes m_hypercubes;
};

/// Concepts in the order of their declarations.
using ConceptSet = std::set<const Concept*, CreationOrder>;

/// Null if there is no object or it is no concept.
inline const Concept* asConcept(const XmlBasedObject* object) {
    return dynamic_cast<const Concept*>(object);
}

} // namespace tarmeko_7_43
