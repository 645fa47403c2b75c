/*
 * Checks the concepts, arcs and relationship sets of a taxonomy against XBRL Dimensions. The
 * constructor at the end registers the free functions, each of which takes the part that it
 * judges. Arcs are checked by table: the arcrole selects a row, and the row says which kinds of
 * concept may stand at either end. The checks keep no state and do not rely on one another, so one
 * faulty concept can show up in findings of several. Those that walk the relationship sets do
 * nothing if the taxonomy has none.
 */
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingTaxonomyPartHandler.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

#include <algorithm>
#include <functional>

namespace tarmeko_7_43 {

namespace {

// Concepts

bool isExplicitDimension(const Concept& subject) {
    // The presence of the attribute decides, not its value, so even a reference that leads nowhere
    // makes the dimension a typed one.
    return subject.isDimension() && !getAttributeNSOrNull(*subject.getElement(), ns::xbrldt, u"typedDomainRef");
}

// Rules out just the two dimensional kinds; whether the concept is abstract plays no part.
bool isPlainItem(const Concept& subject) {
    return !subject.isHypercube() && !subject.isDimension();
}

// Only hypercubes and dimensions have to be abstract, so a concrete concept of another kind passes
// without a finding.
void checkDimensionalesKonzeptNichtAbstrakt(const Concept& subject, ProcessingContext& context) {
    if (subject.isAbstract())
        return;
    if (subject.isHypercube())
        report<FehlerDimensionalesKonzeptNichtAbstrakt>(subject, "Hypercube", "2.2.1", context);
    else if (subject.isDimension())
        report<FehlerDimensionalesKonzeptNichtAbstrakt>(subject, "Dimension", "2.5.1", context);
}

// Global means being a direct child of `xsd:schema`. An element declared inside a type has another
// parent and fails, and so does one without a parent element.
bool declaresGlobalConcreteElement(const DOMElement& element) {
    const DOMElement* parent = getParentElement(element);
    return hasName(element, ns::xsd, u"element") && parent && hasName(*parent, ns::xsd, u"schema") &&
           attributeOf(element, u"abstract") != u"true";
}

void checkTypedDomainRef(const Concept& subject, ProcessingContext& context) {
    constexpr const char* key = "2.5.2.1.1";
    const XMLCh* href = getAttributeNSOrNull(*subject.getElement(), ns::xbrldt, u"typedDomainRef");
    if (!href)
        return;
    // Does not end the check: the reference is still examined, so a concept that is no dimension
    // can get a second finding for a bad target.
    if (!subject.isDimension())
        report<FehlerTypedDomainRefNichtAnDimension>(subject, key, context);
    // Without a fragment the reference names a document but no element in it: `types.xsd` is
    // reported and not resolved, `types.xsd#code` goes on.
    if (toView(href).find(u'#') == std::u16string_view::npos) {
        report<FehlerTypedDomainRefKeinFragmentIdentifier>(subject, href, key, context);
        return;
    }
    const DOMElement* domain =
        context.getTaxonomy()->getObjectCache().resolveHref(*subject.getElement(), href, context);
    // A target that cannot be found and one of the wrong kind are separate errors, and at most one
    // of them is reported.
    if (!domain)
        report<FehlerTypedDomainRefNichtInDTS>(subject, href, key, context);
    else if (!declaresGlobalConcreteElement(*domain))
        report<FehlerTypedDomainRefZiel>(subject, href, key, context);
}

// Arcs

/// Reports `Error` for every object at one end of an arc that is no concept of the kind.
template <auto isOfKind, class Error>
void mustBe(const Arc& arc, Arc::Targets end, const char* key, ProcessingContext& context) {
    // `std::invoke` lets the kind be a free function or a member function of Concept. `found` is
    // null for an object that is no concept; the test before the call keeps it from being used,
    // and the report is handed that null. An end without objects gives no finding.
    for (const XmlBasedObject* object : end)
        if (const Concept* found = asConcept(object); !found || !std::invoke(isOfKind, *found))
            report<Error>(arc, found, key, context);
}

// What one arcrole demands of its arcs. The rules for the ends are pointers to instances of
// `mustBe`, so kind and error class are fixed at compile time while key and arc come in at the
// call.
struct ArcRule {
    using EndRule = void (*)(const Arc&, Arc::Targets, const char* key, ProcessingContext&);

    std::u16string_view arcrole;
    const char* key;
    EndRule from;
    EndRule to;
    // Preset, so that only rows that need the attribute have to mention it.
    bool needsContextElement = false;
};

// The arcroles `all` and `notAll` make the same demands, so their rows differ in nothing but the
// arcrole.
constexpr ArcRule hasHypercubeRule(std::u16string_view arcrole) {
    return {.arcrole = arcrole,
            .key = "2.3.1.1",
            .from = mustBe<isPlainItem, FehlerHasHyperCubeArcQuelle>,
            .to = mustBe<&Concept::isHypercube, FehlerHasHyperCubeArcZiel>,
            .needsContextElement = true};
}

// The search stops at the first row that matches, so an arcrole may have only one. The source kind
// can be narrower than "dimension": a dimension-domain arc that starts at a typed dimension is an
// error, since `isExplicitDimension` is false for it.
constexpr ArcRule arcRules[] = {
    hasHypercubeRule(arcroles::all),
    hasHypercubeRule(arcroles::notAll),
    {.arcrole = arcroles::hypercubeDimension,
     .key = "2.2.2",
     .from = mustBe<&Concept::isHypercube, FehlerHypercubeDimensionArcQuelle>,
     .to = mustBe<&Concept::isDimension, FehlerHypercubeDimensionArcZiel>},
    {.arcrole = arcroles::dimensionDomain,
     .key = "2.5.3.1.1",
     .from = mustBe<isExplicitDimension, FehlerDimensionDomainArcQuelle>,
     .to = mustBe<isPlainItem, FehlerDimensionDomainArcZiel>},
    {.arcrole = arcroles::domainMember,
     .key = "2.5.3.2.1",
     .from = mustBe<isPlainItem, FehlerDomainMemberArcQuelle>,
     .to = mustBe<isPlainItem, FehlerDomainMemberArcZiel>},
    {.arcrole = arcroles::dimensionDefault,
     .key = "2.7.1.1",
     .from = mustBe<isExplicitDimension, FehlerDimensionDefaultArcQuelle>,
     .to = mustBe<isPlainItem, FehlerDimensionDefaultArcZiel>},
};

void checkDimensionalArc(const Arc& arc, ProcessingContext& context) {
    const auto rule = std::ranges::find(arcRules, arc.getArcroleUri(), &ArcRule::arcrole);
    // Arcs with other arcroles are no business of this pass and are left alone.
    if (!arc.getArcRole() || rule == std::end(arcRules))
        return;
    // Both ends are checked whatever the first yields, so a single arc may give findings for its
    // source, its target and the missing attribute.
    rule->from(arc, arc.getFromTargets(), rule->key, context);
    rule->to(arc, arc.getToTargets(), rule->key, context);
    if (rule->needsContextElement && !getAttributeNSOrNull(*arc.getElement(), ns::xbrldt, u"contextElement"))
        report<FehlerHasHyperCubeKeinContextElement>(arc, rule->arcrole, "2.3.2", context);
}

void checkTargetRoleNichtAufgeloest(const Arc& arc, ProcessingContext& context) {
    const std::u16string_view targetRole = arc.getTargetRoleText();
    // A missing target role is fine, and the standard link role is accepted without a lookup. That
    // leaves the custom roles, which must have been resolved.
    if (!targetRole.empty() && targetRole != roles::link && !arc.getTargetRole())
        report<FehlerTargetRoleNichtAufgeloest>(arc, targetRole, "2.4", context);
}

// Dimensional relationship sets

void checkZuVieleDefaultMember(const Dimension& dimension, ProcessingContext& context) {
    // Looks for neighbours that differ. Entries A, A name the same default twice and pass; A, A, B
    // has a differing pair and is reported, once for the dimension. If no neighbours differ, all
    // entries are equal, so the list need not be sorted. An empty list or one entry passes.
    const auto defaults = dimension.getDefaultMembers();
    if (std::ranges::adjacent_find(defaults, std::not_equal_to(), &Dimension::DefaultMember::member) != defaults.end())
        report<FehlerZuVieleDefaultMember>(dimension.getConcept(), dimension.getRole(), "2.7.1.1", context);
}

void checkPrimaryItemsAreNoMembers(const Hypercube& hypercube, ProcessingContext& context) {
    // Items of `all` and of `notAll` are treated alike. An item that is a usable member of two
    // dimensions of the hypercube gives two findings.
    for (const auto* items : {&hypercube.getAllPrimaryItems(), &hypercube.getNotAllPrimaryItems()})
        for (const auto& [name, item] : *items)
            for (const Dimension* dimension : hypercube.getDimensions())
                if (dimension->hasUsableMember(item->getConcept()))
                    report<FehlerPrimaryItemPolymorphism>(item->getConcept(), hypercube, *dimension, "2.5.3.2.1",
                                                          context);
}

void checkPrimaryItemPolymorphism(const Taxonomy& taxonomy, ProcessingContext& context) {
    if (!taxonomy.getDRS())
        return;
    for (const auto& [role, drs] : taxonomy.getDRS()->getDRSByRole())
        for (const auto& [name, hypercube] : drs.getHypercubes())
            checkPrimaryItemsAreNoMembers(*hypercube, context);
}

/// Only the first cycle of the whole taxonomy is reported.
void checkDirekterZyklusInDRS(const Taxonomy& taxonomy, ProcessingContext& context) {
    if (!taxonomy.getDRS())
        return;
    for (const auto& [role, drs] : taxonomy.getDRS()->getDRSByRole()) {
        if (const auto& cycle = drs.getDirectCycle()) {
            report<FehlerDirekterZyklusInDRS>(*cycle->first, *cycle->second, role, "2.4.3", context);
            return;
        }
    }
}

} // namespace

DimensionalValidatingTaxonomyPartHandler::DimensionalValidatingTaxonomyPartHandler() {
    // Grouped by what the functions take: the taxonomy, a concept, an arc, a dimension.
    addCheck(checkPrimaryItemPolymorphism);
    addCheck(checkDirekterZyklusInDRS);

    addCheck(checkDimensionalesKonzeptNichtAbstrakt);
    addCheck(checkTypedDomainRef);

    addCheck(checkDimensionalArc);
    addCheck(checkTargetRoleNichtAufgeloest);

    addCheck(checkZuVieleDefaultMember);
}

} // namespace tarmeko_7_43
