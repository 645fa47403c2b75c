#pragma once

#include "reader/Core/Taxonomy/TaxonomyPart.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <set>
#include <utility>

namespace tarmeko_7_43 {

/// What the definitions of roles and of arcroles have in common.
class RoleBase : public TaxonomyPart {
public:
    using UsedOn = std::multiset<QualifiedName>;

    /// The elements that may carry the role, each as often as it is listed.
    const UsedOn& getUsedOn() const { return m_usedOn; }
    const std::u16string& getDefinition() const { return m_definition; }
    /// Whether XBRL 2.1 itself defines the role. Such a definition has no element.
    bool isPredefined() const { return getElement() == nullptr; }

protected:
    RoleBase() = default;
    explicit RoleBase(UsedOn usedOn) : m_usedOn(std::move(usedOn)) {}

    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

private:
    UsedOn m_usedOn;
    std::u16string m_definition;
};

} // namespace tarmeko_7_43
