/*
 * Checks linkbases, links and locators one at a time, by what they contain and what their ends
 * resolved to. A linkbase is judged by the role it is referred to under, an arc by its labels and
 * the targets found for them, and a locator by its target. The checks share no state and can run
 * in any order; where two of them touch the same defect, one passes over it and leaves the finding
 * to the other.
 */
#include "reader/XbrlValidation/Xbrl21/LinkChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/CalculationLink.h"
#include "reader/Core/Taxonomy/Concept.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/LabelLink.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Text/StandardUris.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tarmeko_7_43 {

namespace {

// Pairs the role of a linkbase reference with the local name of the links allowed under it.
struct LinkbaseKind {
    std::u16string_view role;
    std::u16string_view linkName;
};

constexpr LinkbaseKind linkbaseKinds[] = {
    {roles::calculationLinkbaseRef, u"calculationLink"},
    {roles::definitionLinkbaseRef, u"definitionLink"},
    {roles::labelLinkbaseRef, u"labelLink"},
    {roles::presentationLinkbaseRef, u"presentationLink"},
    {roles::referenceLinkbaseRef, u"referenceLink"},
};

} // namespace

void checkLinkTyp(const Linkbase& linkbase, ProcessingContext& context) {
    const auto kind = std::ranges::find(linkbaseKinds, linkbase.getRole(), &LinkbaseKind::role);
    // A role outside the table sets no limit on the links.
    if (kind == std::end(linkbaseKinds))
        return;
    for (const Link* link : linkbase.getLinks())
        if (link->getLocalName() != kind->linkName)
            report<FehlerLinkTyp>(linkbase, link->getLocalName(), "4.3.4", context);
}

void checkMehrfacheLinkbaseRolle(const Linkbase& linkbase, ProcessingContext& context) {
    if (linkbase.hasSeveralRoles())
        report<FehlerMehrfacheLinkbaseRolle>(linkbase, "Tarmeko", context);
}

void checkLocatorReferenz(const Locator& locator, ProcessingContext& context) {
    if (!locator.getTarget() && locator.getLink()->isStandardLink())
        report<FehlerLocatorReferenz>(locator, "3.5.3.7.2", context);
}

void checkArcDuplikat(const Link& link, ProcessingContext& context) {
    std::set<std::pair<std::u16string_view, std::u16string_view>> joined;
    for (const Arc* arc : link.getArcs()) {
        // `emplace` fails if the pair is already in the set. With arcs a to b, b to a, and a to b
        // again, the third is reported; the second is a different pair because direction counts.
        if (!joined.emplace(arc->getFrom(), arc->getTo()).second) {
            report<FehlerArcDuplikat>(link, arc->getFrom(), arc->getTo(), "3.5.3.9", context);
            return;
        }
    }
}

void checkUnbekannterLocator(const Link& link, ProcessingContext& context) {
    for (const Arc* arc : link.getArcs()) {
        // The ends are tested separately, so an arc with two unknown labels gives two findings,
        // each with its own label.
        if (arc->getFromTargets().empty())
            report<FehlerUnbekannterLocator>(*arc, arc->getFrom(), "3.5.3.9.2", context);
        if (arc->getToTargets().empty())
            report<FehlerUnbekannterLocator>(*arc, arc->getTo(), "3.5.3.9.3", context);
    }
}

void checkLabelLinkLocatorReferenz(const LabelLink& link, ProcessingContext& context) {
    for (const Locator* locator : link.getLocators()) {
        const XmlBasedObject* target = locator->getTarget();
        // A locator without a target is passed over here, since `checkLocatorReferenz` deals with
        // that case.
        if (target && !asConcept(target) && !dynamic_cast<const Label*>(target))
            report<FehlerLabelLinkLocatorReferenz>(*locator, "5.2.2.1", context);
    }
}

void checkCalculationArcNichtNumerischesEnde(const CalculationLink& link, ProcessingContext& context) {
    for (const Arc* arc : link.getArcs()) {
        if (arc->getArcroleText() != arcroles::summationItem)
            continue;
        // Targets come before sources, which fixes the order of the findings. An item that is not
        // numeric is reported again for each summation arc it takes part in.
        for (const Arc::Targets end : {arc->getToTargets(), arc->getFromTargets()})
            for (const XmlBasedObject* target : end)
                if (const Concept* item = asConcept(target); item && !item->getType().isNumericItemType())
                    report<FehlerCalculationArcNichtNumerischesEnde>(*arc, *item, "213-02", context);
    }
}

} // namespace tarmeko_7_43
