/*
 * Collects the links and role references of one linkbase element and hands resolving and visiting
 * on to its links. Links and references are added while the taxonomy is built. resolveReferences
 * has to come after that, since the links look up their roles through this object. It holds plain
 * pointers and frees none of them.
 */
#include "reader/Core/Taxonomy/Linkbase.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/ArcRoleRef.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/RoleRef.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/VytNodeUserData.h"

namespace tarmeko_7_43 {

void Linkbase::read(const DOMElement& element, ProcessingContext& context) {
    m_role = context.getCurrentFrameText();
    if (!m_role.empty())
        m_roles.insert(m_role);
    m_systemId = getNodeUserData(element).getSystemId();
    m_xmlBase = attributeOf(element, ns::xml, u"base");
    // "sub" becomes "sub/", while "sub/" and an empty base stay as they are.
    if (!m_xmlBase.empty() && !m_xmlBase.ends_with(u'/') && !m_xmlBase.ends_with(u'\\'))
        m_xmlBase += u'/';
    context.logDebug("Neue Linkbase mit Rolle '", m_role, "' aus Resource '", m_systemId, "' erzeugt.");
}

std::u16string_view Linkbase::getFileName() const {
    // Qualified, because the member of the same name would hide the free function.
    return tarmeko_7_43::getFileName(m_systemId);
}

const RoleRef* Linkbase::findRoleRef(std::u16string_view roleURI) const {
    return findOrNull(m_roleRefs, roleURI);
}

const ArcRoleRef* Linkbase::findArcRoleRef(std::u16string_view arcroleURI) const {
    return findOrNull(m_arcRoleRefs, arcroleURI);
}

void Linkbase::addRole(std::u16string_view role) {
    // A non-empty m_role is already in the set, so only a differing role adds an entry: A, A, B
    // leaves two, and hasSeveralRoles holds.
    if (role != m_role)
        m_roles.emplace(role);
}

void Linkbase::addLink(Link& link) {
    link.setLinkbase(*this);
    m_links.push_back(&link);
}

void Linkbase::addRoleRef(const RoleRef& roleRef) {
    // The first reference for a URI stays and later ones are dropped. The key is a view, so its
    // text must outlive the map.
    m_roleRefs.try_emplace(roleRef.getRoleURI(), &roleRef);
}

void Linkbase::addArcRoleRef(const ArcRoleRef& arcRoleRef) {
    m_arcRoleRefs.try_emplace(arcRoleRef.getArcroleURI(), &arcRoleRef);
}

void Linkbase::resolveReferences(ProcessingContext& context) {
    for (Link* link : m_links)
        link->resolveReferences(context.getNewTaxonomy()->getObjectCache(), context);
}

void Linkbase::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLinkbase(*this, context);
}

void Linkbase::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLinkbase(*this, context);
}

void Linkbase::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    for (const Link* link : m_links)
        link->acceptAll(handler, context);
}

} // namespace tarmeko_7_43
