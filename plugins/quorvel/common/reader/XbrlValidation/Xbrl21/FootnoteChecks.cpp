/*
 * Walks the arcs of a footnote link and tests both ends of each: first the sources, which must be
 * facts, then the targets, which must be footnotes. Every end that was found must also lie in the
 * same instance as the link. The language of a footnote is checked on its own. Nothing stops at
 * the first finding, so one arc can yield several.
 */
#include "reader/XbrlValidation/Xbrl21/FootnoteChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {
namespace {

const DOMElement* instanceElementOf(const XmlBasedObject& object) {
    return findAncestorElement(*object.getElement(), u"xbrl");
}

void checkSameInstance(const XmlBasedObject& end, const Link& link, ProcessingContext& context) {
    // Compares the addresses of the enclosing elements, so two instances with equal content still
    // count as different.
    if (instanceElementOf(end) != instanceElementOf(link))
        report<FehlerVerweisInFalscheInstanz>(end, "Conformance Test 301.07", context);
}

void reportMissingSource(const Arc& arc, const Link& link, ProcessingContext& context) {
    // A locator with the arc's label takes the blame for the missing source, and only the first
    // such locator is reported. Without one, the arc itself is reported.
    if (const auto locators = link.findLocators(arc.getFrom()); !locators.empty())
        report<FehlerLocatorReferenz>(*locators.front(), "4.11.1.1", context);
    else
        report<FehlerUnbekannterLocator>(arc, arc.getFrom(), "4.11.1.3", context);
}

void checkSources(const Arc& arc, const Link& link, ProcessingContext& context) {
    if (arc.getFromTargets().empty())
        report<FehlerUnbekannterLocator>(arc, arc.getFrom(), "4.11.1.3", context);
    for (const XmlBasedObject* source : arc.getFromTargets()) {
        if (!source) {
            reportMissingSource(arc, link, context);
            // The lines below dereference the source, so a null one has to end here.
            continue;
        }
        if (!dynamic_cast<const Fact*>(source))
            report<FehlerFootnoteArcFromKeinFakt>(*source, "4.11.1.3", context);
        checkSameInstance(*source, link, context);
    }
}

void checkTargets(const Arc& arc, const Link& link, ProcessingContext& context) {
    if (arc.getToTargets().empty())
        report<FehlerUnbekannteRessource>(arc, arc.getTo(), "4.11.1.3", context);
    for (const XmlBasedObject* target : arc.getToTargets()) {
        // The cast of a null target gives null as well, so a missing target is reported here, and
        // only the instance test needs a guard.
        if (!dynamic_cast<const Footnote*>(target))
            report<FehlerFootnoteArcToKeinFootnote>(arc, "4.11.1.3", context);
        if (target)
            checkSameInstance(*target, link, context);
    }
}

} // namespace

void checkFootnoteArcs(const Link& link, ProcessingContext& context) {
    for (const Arc* arc : link.getArcs()) {
        checkSources(*arc, link, context);
        checkTargets(*arc, link, context);
    }
}

void checkFootnoteOhneSprache(const Footnote& footnote, ProcessingContext& context) {
    if (footnote.getLang().empty())
        report<FehlerFootnoteOhneSprache>(footnote, "4.11.1.2.1", context);
}

} // namespace tarmeko_7_43
