#pragma once

#include "reader/Core/Taxonomy/XLinkPart.h"

#include <span>
#include <vector>

namespace tarmeko_7_43 {

class ObjectCache;

/// An XLink extended link. The taxonomy or the instance owns its locators, arcs and resources.
class Link : public XLinkPart {
public:
    /// Null for a footnote link of an instance.
    const Linkbase* getLinkbase() const { return m_linkbase; }
    /// Whether this is one of the six link elements of XBRL 2.1.
    bool isStandardLink() const;

    /// The `xlink:role` and its definition; null if the role has no `roleRef`.
    std::u16string_view getRole() const { return m_role; }
    const Role* getResolvedRole() const { return m_resolvedRole; }

    /// In document order.
    std::span<const Arc* const> getArcs() const { return m_arcs; }
    /// Once the link is resolved: ordered by label, and within a label in document order.
    std::span<const Locator* const> getLocators() const { return m_locators; }
    std::span<const Resource* const> getResources() const { return m_resources; }
    /// Those that have the label. The link must be resolved.
    std::span<const Locator* const> findLocators(std::u16string_view label) const;
    std::span<const Resource* const> findResources(std::u16string_view label) const;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;
    /// Offers resources, locators and arcs. A plain link of a taxonomy does not offer itself before them.
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

    // While the model is built.

    void setLinkbase(const Linkbase& linkbase) { m_linkbase = &linkbase; }
    void addLocator(Locator& locator);
    void addArc(Arc& arc);
    void addResource(Resource& resource) { m_resources.push_back(&resource); }

    /// Once all documents are read: resolves roles and arcroles through the linkbase, if there is one, the
    /// locators through `objects`, and the ends of the arcs. What cannot be resolved is left for the checks.
    void resolveReferences(const ObjectCache& objects, ProcessingContext& context);

protected:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

private:
    void resolveRoles(ProcessingContext& context);
    void resolveArcRoles(ProcessingContext& context);
    void resolveTargetRoles(ProcessingContext& context);
    const RoleRef* findRoleRef(std::u16string_view roleURI) const;

    const Linkbase* m_linkbase = nullptr;
    std::u16string_view m_role;
    const Role* m_resolvedRole = nullptr;
    std::vector<Locator*> m_locators;
    std::vector<Arc*> m_arcs;
    std::vector<Resource*> m_resources;
};

} // namespace tarmeko_7_43
