/*
 * Reads a dimension's typed domain, links its domains and answers questions about its members.
 * findObject searches the tree itself, while getMember uses an index by name that complete derives
 * from the tree. That index is missing until complete or shareDomainsOf has run, and domains
 * linked afterwards do not enter it.
 */
#include "reader/Core/Dimensions/Dimension.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/Domain.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/StringConverter.h"
#include "reader/Core/Xml/Dom.h"

#include <ostream>

namespace tarmeko_7_43 {

void Dimension::read(const DOMElement& element, ProcessingContext& context) {
    const std::u16string_view href = attributeOf(element, ns::xbrldt, u"typedDomainRef");
    // Depends on the attribute alone, so a reference that cannot be resolved still makes the
    // dimension typed.
    m_typed = !href.empty();
    if (m_typed)
        m_typedDomain = context.getTaxonomy()->getObjectCache().resolveHref(element, href, context);
}

bool Dimension::getMember(const QualifiedName& name) const {
    if (!m_members)
        return false;
    const auto member = m_members->find(name);
    return member != m_members->end() && member->second;
}

const DimensionalXmlBasedObject* Dimension::findObject(const QualifiedName& name) const {
    return findDescendant([&](const DimensionalXmlBasedObject& object) { return object.getQName() == name; });
}

bool Dimension::hasUsableMember(const Concept& member) const {
    // The cast relies on addChild, which accepts no child but a Domain.
    return !getChildren().empty() && static_cast<const Domain*>(getChildren().front())->hasUsableMember(member);
}

void Dimension::addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) {
    if (appendChild<Domain>(child, "Dimension", "Domain", context))
        context.logDebug("DIM:\t [", getRole(), "] Domain '", child.getConceptName(), "' -> Dimension ['", getRole(),
                         "] ", getConceptName(), "'.");
}

void Dimension::addDefaultMember(std::u16string_view role, const Concept& member, ProcessingContext& context) {
    m_defaultMembers.push_back({role, &member});
    context.logDebug(
        "DIM:\t [", role, "] default member '", [&] { return member.getClarkName(); }, "' -> Dimension '",
        [&] { return getQName().toString(); }, "'.");
}

void Dimension::complete() {
    UsableByName members;
    forEachDescendant([&](const DimensionalXmlBasedObject& member) {
        // One unusable occurrence is enough to exclude a name, in whatever order they come. A name
        // found usable and then unusable goes from true to true and then to false.
        members.try_emplace(member.getQName(), true).first->second &= member.isUsable();
    });
    m_members = std::make_shared<const UsableByName>(std::move(members));
}

void Dimension::shareDomainsOf(const Dimension& other) {
    // Copies the pointers only, so the domains keep `other` as their parent. `other` must be
    // completed already, or the index taken over next would be null.
    shareChildrenOf(other);
    m_members = other.m_members;
}

void Dimension::dump(unsigned level, std::ostream& out) const {
    writeIndent(level, out) << "Dimension " << toCString(getQName().toString(), "Dimension Id", "Dimension::dump");
    std::string_view separator = ", default member: ";
    for (const DefaultMember& each : m_defaultMembers) {
        out << separator << toCString(each.member->getClarkName(), "Default Member Id", "Dimension::dump");
        separator = ", ";
    }
}

void Dimension::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleDimension(*this, context);
}

void Dimension::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleDimension(*this, context);
}

} // namespace tarmeko_7_43
