/*
 * Judges the periods, segments, scenarios and units of an instance, one part at a time. Segments
 * and scenarios share two templates that walk the elements below the part and differ between the
 * two kinds only in error class and section. One template goes by namespace alone; the other asks
 * the context's taxonomy whether an element is a concept, and does nothing without a taxonomy.
 * Periods are compared as moments and units by their sets of measures.
 */
#include "reader/XbrlValidation/Xbrl21/ContextChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Instance/ParentObject.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"

#include <xercesc/util/Janitor.hpp>

namespace tarmeko_7_43 {
namespace {

using xercesc::XMLDateTime;

bool isMidnight(const XMLDateTime& moment) {
    xercesc::MemoryManager* memory = xercesc::XMLPlatformUtils::fgMemoryManager;
    // The text comes from this memory manager, so the janitor must release it through the same
    // one.
    const xercesc::ArrayJanitor<XMLCh> time(moment.getTimeCanonicalRepresentation(memory), memory);
    // Cutting at the `Z` lets `00:00:00Z` count as midnight. A fraction of a second stays in the
    // text, so `00:00:00.5` does not.
    return substringBefore(time.get(), u'Z') == u"00:00:00";
}

/// A duration may start and end on one day, since an end date stands for the end of its day.
bool isInOrder(const XMLDateTime& start, const XMLDateTime& end) {
    const int order = XMLDateTime::compare(&start, &end);
    // A start and end both at 2020-01-01T00:00:00 are in order; both at 12:00:00 on that day are
    // not. Testing the start suffices, as the two are equal here.
    return order == XMLDateTime::LESS_THAN || (order == XMLDateTime::EQUAL && isMidnight(start));
}

void forEachElementIn(const InstancePart& part, auto visit) {
    const DOMElement& root = *part.getElement();
    // Starts from the root but visits only what is below it. The segment or scenario element is
    // itself in the namespace of XBRL instances and would otherwise be reported.
    for (const DOMElement* element = &root; (element = nextElementBelow(root, *element));)
        visit(*element);
}

template <class Error>
void reportInstanceElementsIn(const InstancePart& part, const char* key, ProcessingContext& context) {
    forEachElementIn(part, [&](const DOMElement& element) {
        if (namespaceOf(element) == ns::xbrli)
            report<Error>(element, key, context);
    });
}

template <class Error>
void reportConceptsIn(const InstancePart& part, const char* key, ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    if (!taxonomy)
        return;
    forEachElementIn(part, [&](const DOMElement& element) {
        if (const Concept* misplaced = taxonomy->getConcept(QualifiedName::of(element)))
            report<Error>(element, misplaced->getSubstitutionGroupText(), key, context);
    });
}

} // namespace

void checkStartDatumNachEndeDatum(const Period& period, ProcessingContext& context) {
    // Neither kind has a pair of dates to compare.
    if (period.isInstant() || period.isForever())
        return;
    const XMLDateTime& end = period.getEndDate();
    if (isInOrder(period.getStartDate(), end))
        return;
    // The finding names the object that holds the period, or carries an empty name if none is
    // found.
    const auto* holder = findParentObject<XmlBasedObject>(period, context);
    report<FehlerStartDatumNachEndeDatum>(period, holder ? holder->getNameText() : u"", "4.7.2", context);
}

void checkNichtErlaubterNamespaceInSegment(const Segment& segment, ProcessingContext& context) {
    reportInstanceElementsIn<FehlerNichtErlaubterNamespaceInSegment>(segment, "4.7.3.2", context);
}

void checkNichtErlaubterNamespaceInScenario(const Scenario& scenario, ProcessingContext& context) {
    reportInstanceElementsIn<FehlerNichtErlaubterNamespaceInScenario>(scenario, "4.7.4", context);
}

void checkNichtErlaubteSubstitutionGroupInSegment(const Segment& segment, ProcessingContext& context) {
    reportConceptsIn<FehlerNichtErlaubteSubstitutionGroupInSegment>(segment, "4.7.3.2", context);
}

void checkNichtErlaubteSubstitutionGroupInScenario(const Scenario& scenario, ProcessingContext& context) {
    reportConceptsIn<FehlerNichtErlaubteSubstitutionGroupInScenario>(scenario, "4.7.4", context);
}

void checkDivideKuerzbar(const Unit& unit, ProcessingContext& context) {
    // Each shared measure gives a finding of its own: EUR and shares over shares reports shares,
    // while EUR over shares passes.
    for (const QualifiedName& measure : unit.getNumeratorMeasures())
        if (unit.getDenominatorMeasures().contains(measure))
            report<FehlerDivideKuerzbar>(unit, measure, "4.8.4", context);
}

} // namespace tarmeko_7_43
