#pragma once

#include "reader/Core/Dimensions/DimensionalXmlBasedObject.h"

#include <memory>
#include <unordered_map>

namespace tarmeko_7_43 {

/// A dimension of one hypercube. Its children are its domains.
class Dimension final : public DimensionalXmlBasedObject {
public:
    struct DefaultMember {
        std::u16string_view role; ///< Of the dimension-default relationship.
        const Concept* member;
    };

    Dimension(const Concept& dimension, std::u16string_view role) : DimensionalXmlBasedObject(dimension, role) {}

    /// Whether the concept has a `typedDomainRef`. Always false for the root of an orphan structure.
    bool isTyped() const { return m_typed; }
    /// What the `typedDomainRef` points at; null if there is none or it leads nowhere.
    const xercesc::DOMElement* getTypedDomain() const { return m_typedDomain; }
    /// One entry a relationship, so a member may be listed twice.
    std::span<const DefaultMember> getDefaultMembers() const { return m_defaultMembers; }

    /// Whether the name is a domain or member of the dimension, and usable wherever it occurs.
    /// Always false within an orphan structure.
    bool getMember(const QualifiedName& name) const;
    /// The first domain or member of this name, depth first; null if there is none.
    const DimensionalXmlBasedObject* findObject(const QualifiedName& name) const;
    /// Asks the first domain only.
    bool hasUsableMember(const Concept& member) const;

    void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) override;
    void dump(unsigned level, std::ostream& out) const override;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

    // While the taxonomy is built.

    void addDefaultMember(std::u16string_view role, const Concept& member, ProcessingContext& context);
    /// Called once the domains and their members are linked.
    void complete();
    /// In place of linking and completing: takes the very domains of a completed dimension.
    void shareDomainsOf(const Dimension& other);

private:
    using UsableByName = std::unordered_map<QualifiedName, bool>;

    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::vector<DefaultMember> m_defaultMembers;
    std::shared_ptr<const UsableByName> m_members;
    const xercesc::DOMElement* m_typedDomain = nullptr;
    bool m_typed = false;
};

} // namespace tarmeko_7_43
