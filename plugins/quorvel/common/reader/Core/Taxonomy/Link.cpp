/*
 * Collects the locators, arcs and resources of a link and connects them to the roles and objects
 * that they refer to. resolveReferences must run after they are added and before findLocators or
 * findResources is used, because both do a binary search in lists that it sorts. Role and arc role
 * references are looked up in the linkbase, so a link without one finds none.
 */
#include "reader/Core/Taxonomy/Link.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/ArcRoleRef.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/Resource.h"
#include "reader/Core/Taxonomy/RoleRef.h"
#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <array>

namespace tarmeko_7_43 {

namespace {

// Local names only; isStandardLink checks the namespace too, so a labelLink of another namespace
// is not standard.
constexpr auto standardLinks = std::to_array<std::u16string_view>(
    {u"labelLink", u"definitionLink", u"calculationLink", u"presentationLink", u"referenceLink", u"footnoteLink"});

// Serves taxonomy and instance handlers alike. Resources and locators come before arcs, and after
// resolveReferences they come in the order of their labels.
template <class Handler>
void offerChildren(const Link& link, Handler& handler, ProcessingContext& context) {
    for (const Resource* resource : link.getResources())
        resource->acceptAll(handler, context);
    for (const Locator* locator : link.getLocators())
        locator->acceptAll(handler, context);
    for (const Arc* arc : link.getArcs())
        arc->acceptAll(handler, context);
}

} // namespace

void Link::read(const DOMElement& element, ProcessingContext& context) {
    m_role = attributeOf(element, ns::xlink, u"role");
    context.logDebug("Link-Instanz vom Typ '", getLocalName(), "' mit Rolle '", m_role, "' erzeugt.");
}

bool Link::isStandardLink() const {
    return getNamespaceURI() == ns::link && std::ranges::find(standardLinks, getLocalName()) != standardLinks.end();
}

void Link::addLocator(Locator& locator) {
    locator.setLink(*this);
    m_locators.push_back(&locator);
}

void Link::addArc(Arc& arc) {
    arc.setLink(*this);
    m_arcs.push_back(&arc);
}

std::span<const Locator* const> Link::findLocators(std::u16string_view label) const {
    // Needs the list sorted by the same ByteOrder. With the labels a, b, b, c, a search for b
    // returns the two in the middle, and an unknown label gives an empty span. A later addLocator
    // may invalidate the span.
    return std::ranges::equal_range(getLocators(), label, ByteOrder(), &Locator::getLabel);
}

std::span<const Resource* const> Link::findResources(std::u16string_view label) const {
    return std::ranges::equal_range(getResources(), label, ByteOrder(), &Resource::getLabel);
}

void Link::resolveReferences(const ObjectCache& objects, ProcessingContext& context) {
    // Stable sorting keeps locators that share a label in the order in which they were added; the
    // same holds for resources.
    std::ranges::stable_sort(m_locators, ByteOrder(), &Locator::getLabel);
    std::ranges::stable_sort(m_resources, ByteOrder(), &Resource::getLabel);

    resolveRoles(context);
    resolveArcRoles(context);
    if (context.isOptionSet(Option::dimensionalValidation))
        resolveTargetRoles(context);
    for (Locator* locator : m_locators)
        locator->resolve(objects, context);
    // By now both lists are sorted and each locator has been through resolve.
    for (Arc* arc : m_arcs)
        arc->resolve(context);
}

void Link::resolveRoles(ProcessingContext& context) {
    // Without a matching reference m_resolvedRole stays as it is and nothing is logged, whereas a
    // miss for a resource is logged below.
    if (const RoleRef* roleRef = findRoleRef(m_role))
        m_resolvedRole = roleRef->getRole(context);

    for (Resource* resource : m_resources) {
        if (resource->getResolvedRole())
            continue;
        if (const RoleRef* roleRef = findRoleRef(resource->getRole()))
            resource->setResolvedRole(roleRef->getRole(context));
        else
            context.logDebug(
                "Referenziertes roleRef-Element mit URI '", resource->getRole(), "' ",
                [&] { return getLocationText(*resource->getElement()); }, "' nicht gefunden.");
    }
}

void Link::resolveArcRoles(ProcessingContext& context) {
    if (!m_linkbase)
        return;
    for (Arc* arc : m_arcs) {
        // An arc that already has its arc role keeps it. One without a matching reference is
        // passed over without a message.
        if (arc->getArcRole())
            continue;
        if (const ArcRoleRef* arcRoleRef = m_linkbase->findArcRoleRef(arc->getArcroleText()))
            arc->setArcRole(arcRoleRef->getArcRole(context));
    }
}

void Link::resolveTargetRoles(ProcessingContext& context) {
    for (Arc* arc : m_arcs) {
        const std::u16string_view targetRole = arc->getTargetRoleText();
        // The target role is optional, so an arc without one is no miss. A role without a
        // reference is only logged, and the other arcs are still resolved.
        if (targetRole.empty())
            continue;
        if (const RoleRef* roleRef = findRoleRef(targetRole))
            arc->setTargetRole(roleRef->getRole(context));
        else
            context.logDebug(
                "Referenziertes targetRole-Element mit URI '", targetRole, "' ",
                [&] { return getLocationText(*arc->getElement()); }, " nicht gefunden.");
    }
}

const RoleRef* Link::findRoleRef(std::u16string_view roleURI) const {
    return m_linkbase ? m_linkbase->findRoleRef(roleURI) : nullptr;
}

void Link::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
}

void Link::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
}

void Link::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
}

void Link::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
}

void Link::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    offerChildren(*this, handler, context);
}

void Link::acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    // The link itself comes first, so the handler knows it before its children arrive.
    accept(handler, context);
    offerChildren(*this, handler, context);
}

} // namespace tarmeko_7_43
