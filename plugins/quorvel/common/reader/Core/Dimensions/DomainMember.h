#pragma once

#include "reader/Core/Dimensions/DimensionalXmlBasedObject.h"

namespace tarmeko_7_43 {

/// The target of a domain-member relationship, below a domain, another member or a primary item.
class DomainMember final : public DimensionalXmlBasedObject {
public:
    DomainMember(const Concept& member, std::u16string_view role, bool usable)
        : DimensionalXmlBasedObject(member, role), m_usable(usable) {}

    bool isUsable() const override { return m_usable; }

    void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) override;
    void dump(unsigned level, std::ostream& out) const override;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    bool m_usable;
};

} // namespace tarmeko_7_43
