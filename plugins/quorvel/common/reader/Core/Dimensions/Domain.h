#pragma once

#include "reader/Core/Dimensions/DimensionalXmlBasedObject.h"

#include <unordered_set>

namespace tarmeko_7_43 {

/// The target of a dimension-domain relationship: the topmost of a tree of members.
class Domain final : public DimensionalXmlBasedObject {
public:
    Domain(const Concept& domain, std::u16string_view role, bool usable)
        : DimensionalXmlBasedObject(domain, role), m_usable(usable) {}

    bool isUsable() const override { return m_usable; }
    /// Whether the concept is usable in at least one place below the domain. The domain itself does not count.
    bool hasUsableMember(const Concept& member) const { return m_usableMembers.contains(&member); }

    /// Called once the members are linked; until then `hasUsableMember` finds none.
    void complete();

    void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) override;
    void dump(unsigned level, std::ostream& out) const override;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    bool m_usable;
    std::unordered_set<const Concept*> m_usableMembers;
};

} // namespace tarmeko_7_43
