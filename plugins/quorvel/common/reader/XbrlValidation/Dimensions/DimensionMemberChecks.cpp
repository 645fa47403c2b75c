/*
 * Compares the dimension members named in contexts with what the taxonomy defines. The check of
 * the whole instance first gathers the Dimension objects under their names, then looks up each
 * member's dimension and tests the member against every object found. The remaining checks take
 * one context at a time and look for repeated dimensions, undeclared explicit members and wrong
 * content of typed ones. They share no state, and their findings go to the processing context.
 */
#include "reader/XbrlValidation/Dimensions/DimensionMemberChecks.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Taxonomy/ElementDefinition.h"
#include "reader/Core/Taxonomy/Taxonomy.h"

#include <ranges>
#include <unordered_map>

namespace tarmeko_7_43 {
namespace {

using DimensionMember = Context::DimensionMember;

/// Every object that stands for a dimension, in the order of the relationship sets and their hypercubes.
using DimensionsByName = std::unordered_map<QualifiedName, std::vector<const Dimension*>>;

// The root may be a dimension itself or a hypercube, whose dimensions are then taken; an object of
// another kind adds nothing.
void collectDimensions(const DimensionalXmlBasedObject& root, DimensionsByName& dimensions) {
    if (const auto* dimension = dynamic_cast<const Dimension*>(&root))
        dimensions[dimension->getQName()].push_back(dimension);
    else if (const auto* hypercube = dynamic_cast<const Hypercube*>(&root))
        for (const Dimension* child : hypercube->getDimensions())
            dimensions[child->getQName()].push_back(child);
}

// Duplicates are kept: a dimension listed by two hypercubes gets two entries, and a member that
// breaks a rule for it two findings.
DimensionsByName collectDimensions(const DimensionalRelationshipSets& sets) {
    DimensionsByName dimensions;
    for (const DRS& set : std::views::values(sets.getDRSByRole())) {
        for (const Hypercube* hypercube : std::views::values(set.getHypercubes()))
            collectDimensions(*hypercube, dimensions);
        // Orphans are collected as well, so that a dimension found only among them still counts as
        // known.
        for (const DimensionalXmlBasedObject* orphan : set.getOrphans())
            collectDimensions(*orphan, dimensions);
    }
    return dimensions;
}

// `typed` is the kind of the member, not of the dimension, and picks the error class. The finding
// serves both for a name that no dimension has and for a dimension of the other kind.
void reportNoSuchDimension(const DimensionMember& member, bool typed, const Context& subject,
                           ProcessingContext& context) {
    const DOMElement& element = member.getElement();
    if (typed)
        report<FehlerTypedMemberNichtTypisierteDimension>(element, member.getDimension(), subject, "3.1.4.4.2",
                                                          context);
    else
        report<FehlerExplicitMemberNichtExpliziteDimension>(element, member.getDimension(), subject, "3.1.4.4.2",
                                                            context);
}

void checkReference(const DimensionMember& member, const Dimension& dimension, const Context& subject,
                    ProcessingContext& context) {
    // There may be several defaults, so all are compared. A match does not end the function; the
    // test of the kind follows in any case.
    for (const Dimension::DefaultMember& byDefault : dimension.getDefaultMembers())
        if (byDefault.member->getQName() == member.getMember())
            report<FehlerDefaultValueInKontext>(member.getElement(), member.getMember(), dimension, subject, "2.7.1.2",
                                                context);
    // A typed member of an explicit dimension gives true against false and is reported; if both
    // are typed or both explicit, the values agree and nothing happens.
    if (const bool typed = !member.isExplicit(); typed != dimension.isTyped())
        reportNoSuchDimension(member, typed, subject, context);
}

// An element need not be a concept to count as declared, hence the second lookup. Without a
// taxonomy nothing is declared, so every explicit member would be reported.
bool isDeclared(const QualifiedName& name, const Taxonomy* taxonomy) {
    return taxonomy && (taxonomy->getConcept(name) || taxonomy->getElementDefinitions().contains(name));
}

/// The element that a member of the dimension must hold; null if the taxonomy does not tell.
const ElementDefinition* findTypedDomain(const QualifiedName& name, const Taxonomy& taxonomy) {
    const Concept* declaration = taxonomy.getConcept(name);
    // The relationship sets are used without a test, so the caller must have made sure that they
    // exist.
    const Dimension* dimension = declaration ? taxonomy.getDRS()->getDimension(*declaration) : nullptr;
    if (!dimension)
        return nullptr;
    // The cast also gives null if the typed domain is some other kind of object than an element
    // definition.
    return dynamic_cast<const ElementDefinition*>(taxonomy.getObjectCache().getObject(dimension->getTypedDomain()));
}

} // namespace

void checkDimensionReferences(const Instance& instance, ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    if (!taxonomy || !taxonomy->getDRS())
        return;
    const DimensionsByName dimensions = collectDimensions(*taxonomy->getDRS());
    for (const Context* subject : std::views::values(instance.getContexts())) {
        for (const DimensionMember& member : subject->getDimensionMembers()) {
            const auto known = dimensions.find(member.getDimension());
            // An unknown dimension yields one finding for the member, since there are no objects
            // to repeat it for.
            if (known == dimensions.end())
                reportNoSuchDimension(member, member.isTyped(), *subject, context);
            else
                for (const Dimension* dimension : known->second)
                    checkReference(member, *dimension, *subject, context);
        }
    }
}

void checkWiederholteDimensionInKontext(const Context& subject, ProcessingContext& context) {
    // The members are sorted by their dimensions.
    const std::span<const DimensionMember> members = subject.getDimensionMembers();
    // Because of the sorting, equal dimensions are neighbours. With A, A, B, B, B the comparison
    // hits at 1, 3 and 4, so a dimension named n times gives n - 1 findings. An empty or
    // single-member list never enters the loop.
    for (std::size_t i = 1; i < members.size(); ++i)
        if (const QualifiedName& dimension = members[i].getDimension(); dimension == members[i - 1].getDimension())
            report<FehlerWiederholteDimensionInKontext>(*subject.getElement(), dimension, subject, "3.1.4.2", context);
}

void checkExplicitMemberUndefinierterQName(const Context& subject, ProcessingContext& context) {
    for (const DimensionMember& member : subject.getDimensionMembers())
        if (member.isExplicit() && !isDeclared(member.getMember(), context.getTaxonomy()))
            report<FehlerExplicitMemberUndefinierterQName>(member.getElement(), member.getMember(), subject,
                                                           "3.1.4.5.3", context);
}

void checkTypedDimensionInhalt(const Context& subject, ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    if (!taxonomy || !taxonomy->getDRS())
        return;
    for (const DimensionMember& member : subject.getDimensionMembers()) {
        // Null for an explicit member, which takes it out of the test below just like a typed one
        // whose domain is unknown.
        const ElementDefinition* domain =
            member.isExplicit() ? nullptr : findTypedDomain(member.getDimension(), *taxonomy);
        const DOMElement* content = member.getTypedMember();
        // A member without content is reported too, provided the domain is known. Otherwise
        // namespace and local name must both match: the same local name from another namespace is
        // a finding.
        if (domain && !(content && domain->getQName().is(namespaceOf(*content), localNameOf(*content))))
            report<FehlerTypedDimensionInhalt>(member.getElement(), *domain, subject, "3.1.4.4.3", context);
    }
}

} // namespace tarmeko_7_43
