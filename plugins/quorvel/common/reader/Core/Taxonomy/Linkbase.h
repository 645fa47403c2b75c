#pragma once

#include "reader/Core/Taxonomy/TaxonomyPart.h"

#include <set>
#include <span>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

/// A `linkbase` element. The taxonomy owns its links and references.
class Linkbase final : public TaxonomyPart {
public:
    /// The role of the `linkbaseRef` that led here first, which also names the linkbase in messages. May be empty.
    const std::u16string& getRole() const { return m_role; }
    std::u16string getName() const override { return m_role; }
    /// Whether `linkbaseRef`s disagree about the role.
    bool hasSeveralRoles() const { return m_roles.size() > 1; }

    const std::u16string& getSystemId() const { return m_systemId; }
    std::u16string_view getFileName() const;
    /// The `xml:base`, ending in a separator unless it is empty.
    const std::u16string& getXmlBase() const { return m_xmlBase; }

    /// In document order.
    std::span<const Link* const> getLinks() const { return m_links; }
    /// The first reference for the URI, or null.
    const RoleRef* findRoleRef(std::u16string_view roleURI) const;
    const ArcRoleRef* findArcRoleRef(std::u16string_view arcroleURI) const;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

    // While the taxonomy is built.

    /// Notes the role of a further `linkbaseRef`; empty if that has none.
    void addRole(std::u16string_view role);
    void addLink(Link& link);
    void addRoleRef(const RoleRef& roleRef);
    void addArcRoleRef(const ArcRoleRef& arcRoleRef);
    /// Resolves every link against the taxonomy that the run is building.
    void resolveReferences(ProcessingContext& context);

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string m_role;
    std::set<std::u16string> m_roles;
    std::u16string m_systemId;
    std::u16string m_xmlBase;
    std::vector<Link*> m_links;
    std::unordered_map<std::u16string_view, const RoleRef*> m_roleRefs;
    std::unordered_map<std::u16string_view, const ArcRoleRef*> m_arcRoleRefs;
};

} // namespace tarmeko_7_43
