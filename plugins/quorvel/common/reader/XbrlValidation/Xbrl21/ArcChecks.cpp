/*
 * Judges single arcs of a linkbase by their name, arcrole, weight and targets. Each check first
 * filters for the arcs that concern it, so all of them can be offered every arc. Label and
 * reference arcs share one template for their targets, while the check of preferred labels looks
 * beyond the arc into the label networks of the taxonomy.
 */
#include "reader/XbrlValidation/Xbrl21/ArcChecks.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/Reference.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

#include <algorithm>

namespace tarmeko_7_43 {

namespace {

template <class Expected, class NotLocal, class OtherKind>
void checkTargets(const Arc& arc, const char* key, ProcessingContext& context) {
    for (const XmlBasedObject* target : arc.getToTargets()) {
        if (!target)
            continue;
        // A prohibiting arc cancels a relationship that another document may state, so it may
        // point there. Its target must still be of the expected kind, and one target can yield
        // both findings.
        if (!arc.isProhibited() && !isSameDocument(*arc.getElement(), *target->getElement()))
            report<NotLocal>(arc, *target, key, context);
        if (!dynamic_cast<const Expected*>(target))
            report<OtherKind>(arc, *target, key, context);
    }
}

bool hasLabel(const Concept& subject, std::u16string_view role, const Taxonomy& taxonomy) {
    constexpr NetworkId labelNetworks({}, {}, {}, {}, u"labelArc", arcroles::conceptLabel);
    const auto isLabelOfRole = [&](const Edge& child) {
        const auto* label = dynamic_cast<const Label*>(child.node->getObject());
        return label && label->getRole() == role;
    };
    return std::ranges::any_of(taxonomy.getNetworkContainer().getNetworks(labelNetworks), [&](const Network* network) {
        // Null if the network does not contain the concept; the search then goes on in the next
        // network.
        const Node* node = network->findNode(&subject);
        return node && std::ranges::any_of(node->getChildren(), isLabelOfRole);
    });
}

} // namespace

void checkWeightIstNull(const Arc& arc, ProcessingContext& context) {
    if (arc.getLocalName() == u"calculationArc" && arc.getWeight().isZero())
        report<FehlerWeightIstNull>(arc, "5.1.1.2", context);
}

void checkArcReference(const Arc& arc, ProcessingContext& context) {
    if (arc.getLocalName() == u"labelArc")
        checkTargets<Label, FehlerLabelArcVerweisNichtLokal, FehlerLabelArcVerweisKeinLabel>(arc, "5.2.2.3", context);
    else if (arc.getLocalName() == u"referenceArc")
        checkTargets<Reference, FehlerReferenceArcVerweisNichtLokal, FehlerReferenceArcVerweisKeineReference>(
            arc, "5.2.3.3", context);
}

void checkPreferredLabel(const Arc& arc, ProcessingContext& context) {
    if (arc.getPreferredLabel().empty() || !arc.getArcRole() || arc.getArcroleUri() != arcroles::parentChild)
        return;
    const Concept* unlabelled = nullptr;
    // One labelled target is enough. If A lacks the label and B has it, the arc passes; if both
    // lack it, the finding names B, the last concept seen. Targets that are not concepts do not
    // count.
    for (const XmlBasedObject* target : arc.getToTargets()) {
        if (const Concept* child = asConcept(target)) {
            if (hasLabel(*child, arc.getPreferredLabel(), *context.getTaxonomy()))
                return;
            unlabelled = child;
        }
    }
    if (unlabelled)
        report<FehlerPreferredLabel>(arc, arc.getPreferredLabel(), *unlabelled, "5.2.4.2.1", context);
}

} // namespace tarmeko_7_43
