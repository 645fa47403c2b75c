/*
 * Checks how roles and arcroles are defined and where they are used. The use checks look up the
 * resolved definition of a resource, link or arc and compare the element with the definition's
 * list. The definition checks search the registries of the taxonomy for URIs that are defined more
 * than once and compare the definitions in pairs of neighbours. An arc without a definition is
 * reported by one check and passed over by the other, so the two do not overlap.
 */
#include "reader/XbrlValidation/Xbrl21/RoleChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Resource.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Xml/Dom.h"

#include <optional>

namespace tarmeko_7_43 {

namespace {

/// An entry without a namespace allows its local name in any.
bool allows(const RoleBase& definition, const XmlBasedObject& user) {
    return definition.getUsedOn().contains({user.getNamespaceURI(), user.getLocalName()}) ||
           definition.getUsedOn().contains({u"", user.getLocalName()});
}

bool isStandardArcInStandardLink(const Arc& arc) {
    return arc.isStandardArc() && arc.getLink()->isStandardLink();
}

// Holds references into the taxonomy, so it must not outlive it.
template <class Definition>
struct Redefinition {
    std::u16string_view uri;
    const Definition& earlier;
    const Definition& later;
};

/// Every definition that is not the first of its URI, with the one read before it.
template <class Definition>
std::vector<Redefinition<Definition>> findRedefinitions(const Taxonomy::Registry<Definition>& registry) {
    std::vector<Redefinition<Definition>> redefinitions;
    // Relies on the registry keeping entries with the same URI next to each other. Three
    // definitions d1, d2, d3 give the pairs (d1, d2) and (d2, d3); d1 and d3 are not compared
    // directly.
    for (auto earlier = registry.begin(); earlier != registry.end(); ++earlier)
        if (const auto later = std::next(earlier); later != registry.end() && later->first == earlier->first)
            redefinitions.push_back({earlier->first, *earlier->second, *later->second});
    return redefinitions;
}

} // namespace

void checkUsedOn(const Resource& resource, ProcessingContext& context) {
    // A role that was not resolved is no finding here.
    if (const Role* role = resource.getResolvedRole(); role && !allows(*role, resource))
        report<FehlerUsedOn>(resource, role->getRoleURI(), "5.1.3.4", context);
}

void checkUsedOnLink(const Link& link, ProcessingContext& context) {
    if (const Role* role = link.getResolvedRole(); role && !allows(*role, link))
        report<FehlerUsedOnLink>(link, role->getRoleURI(), "5.1.3.4", context);
}

void checkUsedOnArc(const Arc& arc, ProcessingContext& context) {
    // Narrower than the checks for resources and links: only a standard arc in a standard link is
    // held to the list.
    if (arc.getArcRole() && isStandardArcInStandardLink(arc) && !allows(*arc.getArcRole(), arc))
        report<FehlerUsedOnArc>(arc, arc.getArcroleUri(), "5.1.4", context);
}

void checkRedundantesUsedOn(const Role& role, ProcessingContext& context) {
    const RoleBase::UsedOn& usedOn = role.getUsedOn();
    // `upper_bound` jumps to the next different name, so an element listed three times is reported
    // once instead of three times.
    for (auto name = usedOn.begin(); name != usedOn.end(); name = usedOn.upper_bound(*name))
        if (usedOn.count(*name) > 1)
            report<FehlerRedundantesUsedOn>(role, "5.1.3.4", context);
}

void checkUnbekannteArcRole(const Arc& arc, ProcessingContext& context) {
    if (!arc.getArcRole() && isStandardArcInStandardLink(arc))
        report<FehlerUnbekannteArcRole>(arc, arc.getArcroleText(), "5.1.4", context);
}

void checkArcRoleUriMismatch(const Arc& arc, ProcessingContext& context) {
    if (arc.getArcroleUri() != arc.getArcroleText())
        report<FehlerArcRoleUriMismatch>(arc, arc.getArcroleUri(), arc.getArcroleText(), "5.1.4", context);
}

void checkInkonsistenteCustomRoles(const Taxonomy& taxonomy, ProcessingContext& context) {
    // Remembering one URI is enough, because all pairs of a URI follow each other. The optional
    // starts without a value, so it differs from every URI, even an empty one.
    std::optional<std::u16string_view> reported;
    for (const auto& [uri, earlier, later] : findRedefinitions(taxonomy.getRoleTypes())) {
        // Only the first pair that disagrees is reported for a URI. If d1 equals d2 but d3
        // differs, the finding is placed on d2.
        if (uri != reported && !earlier.isEqual(later)) {
            report<FehlerInkonsistenteCustomRoles>(earlier, uri, "5.1.3", context);
            reported = uri;
        }
    }
}

void checkRedundantArcRoleTypes(const Taxonomy& taxonomy, ProcessingContext& context) {
    const auto redefinitions = findRedefinitions(taxonomy.getArcroleTypes());
    // Two passes keep all findings of repeated definitions ahead of those that disagree. A pair
    // that is in one document and also differs gets both, and unlike roles, each pair of a URI is
    // reported.
    for (const auto& [uri, earlier, later] : redefinitions)
        if (isSameDocument(*earlier.getElement(), *later.getElement()))
            report<FehlerMehrfacheArcRole>(later, uri, "5.1.4", context);
    for (const auto& [uri, earlier, later] : redefinitions)
        if (!earlier.isEqual(later))
            report<FehlerInkonsistenteArcRole>(later, uri, "5.1.4", context);
}

} // namespace tarmeko_7_43
