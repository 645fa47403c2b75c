#pragma once

#include "reader/Core/Taxonomy/RoleBase.h"

namespace tarmeko_7_43 {

/// The definition of a role: a `roleType` element, or one of the standard roles.
class Role final : public RoleBase {
public:
    Role() = default;
    /// A standard role. The text of `roleURI` must outlive it.
    Role(std::u16string_view roleURI, UsedOn usedOn) : RoleBase(std::move(usedOn)), m_roleURI(roleURI) {}

    std::u16string_view getRoleURI() const { return m_roleURI; }
    /// Compares URI and `usedOn`, but not the definition text.
    bool isEqual(const XmlBasedObject& other) const override;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string_view m_roleURI;
};

} // namespace tarmeko_7_43
