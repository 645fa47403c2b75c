/*
 * Judges the declaration of one concept at a time. Each check applies either to items or to tuples
 * and lets the other kind pass, so all can be offered every concept, in any order. Two of them
 * search the schema type of a tuple through `findInTupleType`, whose empty result for an item or a
 * missing type definition leaves their loops with nothing to do. The others go by the properties
 * of the concept and its type.
 */
#include "reader/XbrlValidation/Xbrl21/ConceptChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Concept.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

namespace {

/// The XML Schema elements of this name within the type of a tuple; none for an item.
std::vector<const DOMElement*> findInTupleType(const Concept& subject, std::u16string_view localName) {
    const DOMElement* type = subject.getType().getTypeDefinition();
    if (!subject.isTuple() || !type)
        return {};
    // Searches all levels, since declarations in a complex type usually stand inside a `sequence`
    // or `choice`.
    return findDescendantElements(*type, ns::xsd, localName);
}

bool isMonetary(const Concept& item) {
    return item.hasType(ns::xbrli, u"monetaryItemType") || item.getType().isMonetaryItemType();
}

} // namespace

void checkFehlendesPeriodType(const Concept& subject, ProcessingContext& context) {
    if (!subject.isTuple() && subject.getPeriodType() == PeriodType::undefined)
        report<FehlerFehlendesPeriodType>(subject, "5.1.1.1", context);
}

void checkUnerlaubtesPeriodType(const Concept& subject, ProcessingContext& context) {
    if (subject.isTuple() && subject.getPeriodType() != PeriodType::undefined)
        report<FehlerUnerlaubtesPeriodType>(subject, "5.1.1.1", context);
}

void checkItemMitComplexContent(const Concept& subject, ProcessingContext& context) {
    // A fraction is made up of a numerator and a denominator element, so its complex content is
    // legitimate.
    if (!subject.isTuple() && !subject.getType().isSimple() && !subject.getType().isFraction())
        report<FehlerItemMitComplexContent>(subject, "5.1.1.3", context);
}

void checkTupleKonzeptAttributNamespace(const Concept& subject, ProcessingContext& context) {
    for (const DOMElement* attribute : findInTupleType(subject, u"attribute")) {
        if (!attribute->hasAttribute(u"ref"))
            continue;
        // The prefix is resolved at the attribute's own element, where the right namespace
        // declarations are in scope: `xlink:href` yields the local name `href` and the namespace
        // bound to `xlink` there.
        const auto name = QualifiedName::withDefaultNamespace(attributeOf(*attribute, u"ref"), *attribute);
        if (ns::isReserved(name.getNamespaceUri()))
            report<FehlerTupleKonzeptAttributNamespace>(subject, name.getLocalName(), name.getNamespaceUri(), "5.9",
                                                        context);
    }
}

void checkTupleKonzeptMixedContent(const Concept& subject, ProcessingContext& context) {
    // Only complex content can be mixed, so simple types are ruled out first.
    if (subject.isTuple() && !subject.getType().isSimple() && subject.getType().isMixed())
        report<FehlerTupleKonzeptMixedContent>(subject, "5.9", context);
}

void checkTupleAnonymeKinder(const Concept& subject, ProcessingContext& context) {
    // An `element` with a `name` declares a child on the spot, while one with a `ref` points to a
    // global declaration. Two named children give two findings.
    for (const DOMElement* child : findInTupleType(subject, u"element"))
        if (child->hasAttribute(u"name"))
            report<FehlerTupleAnonymeKinder>(subject, "4.9", context);
}

void checkBalanceOhneMonetaryItemType(const Concept& subject, ProcessingContext& context) {
    if (!subject.isTuple() && !subject.getBalance().empty() && !isMonetary(subject))
        report<FehlerBalanceOhneMonetaryItemType>(subject, "5.1.1.2", context);
}

void checkBalanceAnTuple(const Concept& subject, ProcessingContext& context) {
    if (subject.isTuple() && !subject.getBalance().empty())
        report<FehlerBalanceAnTuple>(subject, "4.9", context);
}

} // namespace tarmeko_7_43
