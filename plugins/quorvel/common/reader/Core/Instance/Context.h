#pragma once

#include "reader/Core/Dimensions/PrimaryItem.h"
#include "reader/Core/Instance/Entity.h"
#include "reader/Core/Instance/FactIndex.h"
#include "reader/Core/Instance/Period.h"
#include "reader/Core/Instance/Scenario.h"

#include <span>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

class NamePool;

/// What facts refer to: an entity, a period and, in its segment or scenario, the members of dimensions.
class Context final : public InstancePart {
public:
    /// An `explicitMember` or `typedMember` element. Its texts are taken as they stand.
    class DimensionMember {
    public:
        DimensionMember(const xercesc::DOMElement& element, ContextElement container, NamePool& names);

        const xercesc::DOMElement& getElement() const { return *m_element; }
        ContextElement getContextElement() const { return m_container; }
        const QualifiedName& getDimension() const { return m_dimension; }

        /// Whether the element is an `explicitMember`.
        bool isExplicit() const { return m_explicit; }
        /// Whether it is a `typedMember` with an element in it.
        bool isTyped() const { return m_typedContent != nullptr; }
        /// Empty unless this is an `explicitMember`.
        const QualifiedName& getMember() const { return m_member; }
        /// The element in a typed member, and all text in that; else null and empty.
        const xercesc::DOMElement* getTypedMember() const { return m_typedContent; }
        const std::u16string& getTypedText() const { return m_typedText; }

    private:
        const xercesc::DOMElement* m_element;
        ContextElement m_container;
        bool m_explicit;
        QualifiedName m_dimension;
        QualifiedName m_member;
        const xercesc::DOMElement* m_typedContent = nullptr;
        std::u16string m_typedText;
    };

    /// Null if the context lacks the part. The schema demands a period and an entity.
    const Period* getPeriod() const { return m_period; }
    const Entity* getEntity() const { return m_entity; }
    const Segment* getSegment() const { return m_entity ? m_entity->getSegment() : nullptr; }
    const Scenario* getScenario() const { return m_scenario; }

    /// The facts that name this very context.
    const FactIndex& getFacts() const { return m_facts; }

    /// Those of segment and scenario together, in descending order of dimension and value.
    std::span<const DimensionMember> getDimensionMembers() const { return m_members; }
    /// The same as one text: "<{ns}dimension>=<{ns}member>+<{ns}typed>=<42>".
    const std::u16string& getDimensionKey() const { return m_dimensionKey; }
    /// False if it holds an element that is no dimension member.
    bool isSegmentDimensional() const { return m_segmentDimensional; }
    bool isScenarioDimensional() const { return m_scenarioDimensional; }

    /// The first value of this kind that the dimension has; null if it has none.
    const QualifiedName* getExplicitMember(const QualifiedName& dimension) const;
    const std::u16string* getTypedMemberText(const QualifiedName& dimension) const;
    std::vector<QualifiedName> getExplicitMembers(const QualifiedName& dimension) const;
    std::vector<QualifiedName> getDimensionsWithTypedText(std::u16string_view text) const;

    /// By dimensions, period, entity and scenario, so contexts with different ids can be equal. Negative, zero or
    /// positive; as intransitive as `Period::compare`.
    int compare(const Context& other) const;
    /// By the number of members, then by the key. Zero for contexts with one id.
    int compareDimensions(const Context& other) const;
    bool isEqual(const XmlBasedObject& other) const override;

    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;
    /// Offers the context, its period, entity, segment and scenario.
    void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

    // While the instance is built.

    void setPeriod(const Period& period) { m_period = &period; }
    void setEntity(const Entity& entity) { m_entity = &entity; }
    void setScenario(const Scenario& scenario) { m_scenario = &scenario; }
    /// Once, when segment and scenario are attached.
    void collectDimensionMembers(NamePool& names);

    void addFact(const Fact& fact) { m_facts.add(fact); }
    /// Forgets the fact, and all others of its concept.
    void removeFactsOfConcept(const Fact& fact);

private:
    /// False if the part holds anything but members.
    bool collectMembersOf(const InstancePart* part, ContextElement container, NamePool& names);

    const Period* m_period = nullptr;
    const Entity* m_entity = nullptr;
    const Scenario* m_scenario = nullptr;
    FactIndex m_facts;
    std::vector<DimensionMember> m_members;
    std::u16string m_dimensionKey;
    bool m_segmentDimensional = true;
    bool m_scenarioDimensional = true;
};

/// Orders contexts by their content, null first. Fit for a map, but not for `std::sort`.
struct ContextPtrLess {
    bool operator()(const Context* a, const Context* b) const { return b && a != b && (!a || a->compare(*b) < 0); }
};

} // namespace tarmeko_7_43
