#pragma once

#include "reader/Core/Taxonomy/TaxonomyPart.h"

namespace tarmeko_7_43 {

/// A `roleRef` element: tells a linkbase where the definition of a role is.
class RoleRef final : public TaxonomyPart {
public:
    std::u16string_view getRoleURI() const { return m_roleURI; }
    std::u16string_view getHref() const { return m_href; }
    /// The definition in the run's taxonomy; null if the `href` points at nothing, or at something else.
    const Role* getRole(ProcessingContext& context) const;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string_view m_roleURI;
    std::u16string_view m_href;
};

} // namespace tarmeko_7_43
