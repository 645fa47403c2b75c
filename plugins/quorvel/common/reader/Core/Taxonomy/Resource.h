#pragma once

#include "reader/Core/Taxonomy/XLinkPart.h"

namespace tarmeko_7_43 {

/// A child of an extended link that has content of its own, and a label by which arcs point at it.
class Resource : public XLinkPart {
public:
    /// The `xlink:label`, which also names the resource in messages.
    std::u16string_view getLabel() const { return m_label; }
    std::u16string getName() const override { return std::u16string(m_label); }

    /// The `xlink:role` and its definition; null if the role is neither a standard one nor has a `roleRef`.
    std::u16string_view getRole() const { return m_role; }
    const Role* getResolvedRole() const { return m_resolvedRole; }
    void setResolvedRole(const Role* role) { m_resolvedRole = role; }

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

protected:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

private:
    std::u16string_view m_label;
    std::u16string_view m_role;
    const Role* m_resolvedRole = nullptr;
};

} // namespace tarmeko_7_43
