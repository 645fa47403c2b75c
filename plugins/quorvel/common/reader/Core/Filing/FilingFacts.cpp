/*
 * Indexes the facts of an instance once, at construction, and serves lookups from these indexes.
 * Each group of facts with equal context and unit goes two ways: it is split by the role its facts
 * play in a choice, for use over any period, and those of its facts that lie in the reference
 * period are indexed by their own name, by enclosing tuple and by choice. The getters for a single
 * fact build on the second kind and decide what happens when it is missing, nil or repeated.
 */
#include "reader/Core/Filing/FilingFacts.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/FilingContexts.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

namespace tarmeko_7_43 {
namespace {

enum class Membership {
    none,
    singleChoice,
    repeatableChoice,
    stray, ///< The concept is an option, but the fact does not stand in its choice.
};

Membership membershipOf(const Fact& fact) {
    const Concept* head = fact.getConcept().getSubstitutionGroupHead();
    if (!isHeadConcept(head))
        return Membership::none;
    const Fact* tuple = fact.getParent();
    if (!tuple || !isTupleNamePrefix(fact.getConcept(), *head, tuple->getConcept()))
        return Membership::stray;
    const Type& type = tuple->getConcept().getType();
    // The repeatable kind is tested first, so a type that answers yes to both questions counts as
    // repeatable.
    if (type.isRepeatableChoice())
        return Membership::repeatableChoice;
    return type.isChoice() ? Membership::singleChoice : Membership::stray;
}

bool hasPeriod(const Fact& fact) {
    return fact.getContext() && fact.getContext()->getPeriod();
}

/// The reference context, the complementary instant context, and all that equal either.
std::unordered_set<const Context*> findReferencePeriodContexts(const Instance& instance,
                                                               const FilingContexts& contexts) {
    std::unordered_set<const Context*> found;
    // The complementary context may be null, so `model` is tested before it is dereferenced.
    for (const Context* model : {&contexts.getReferenceContext(), contexts.getComplementaryInstantContext()})
        for (const Context* context : std::views::values(instance.getContexts()))
            if (model && (context == model || context->isEqual(*model)))
                found.insert(context);
    return found;
}

void appendUnlessEmpty(FactIndex group, FilingFacts::Groups& groups) {
    if (!group.empty())
        groups.push_back(std::move(group));
}

} // namespace

FilingFacts::FilingFacts(const Instance& instance, const FilingContexts& contexts, ProcessingContext& run)
    : m_referenceContext(contexts.getReferenceContext()), m_run(run) {
    const auto referencePeriodContexts = findReferencePeriodContexts(instance, contexts);
    for (const Instance::ContextGroup& ofContext : std::views::values(instance.getFactsByContext())) {
        for (const FactIndex& group : std::views::values(ofContext.factsByUnit)) {
            addGroup(group);
            for (const auto& [name, facts] : group)
                for (const Fact* fact : facts)
                    if (referencePeriodContexts.contains(fact->getContext()))
                        addReferenceFact(*fact);
        }
    }
}

void FilingFacts::addReferenceFact(const Fact& fact) {
    m_referenceFacts.add(fact);
    // Each fact adds its whole chain of tuples: a fact in tuple B inside tuple A enters both, and
    // three facts in B enter B three times.
    for (const Fact* tuple = fact.getParent(); tuple; tuple = tuple->getParent())
        m_enclosingTuples.add(*tuple);

    // Members are filed under the name of their tuple, as callers ask for the choice and not for
    // the option. Both choice kinds imply a parent, so it is dereferenced without a test.
    const Membership membership = membershipOf(fact);
    if (membership == Membership::singleChoice)
        m_singleChoiceMembers.add(fact.getParent()->getQName(), fact);
    else if (membership == Membership::repeatableChoice)
        m_repeatableChoiceMembers.add(fact.getParent()->getQName(), fact);
}

void FilingFacts::addGroup(const FactIndex& group) {
    std::map<Membership, FactIndex> parts;
    for (const auto& [name, facts] : group)
        for (const Fact* fact : facts)
            if (hasPeriod(*fact))
                parts[membershipOf(*fact)].add(*fact);
    // Stray facts are dropped here, though those in the reference period can still be found by
    // name. For a role that does not occur, `operator[]` makes an empty index, which is not
    // appended.
    appendUnlessEmpty(std::move(parts[Membership::none]), m_plainGroups);
    appendUnlessEmpty(std::move(parts[Membership::singleChoice]), m_singleChoiceGroups);
    appendUnlessEmpty(std::move(parts[Membership::repeatableChoice]), m_repeatableChoiceGroups);
}

const Fact* FilingFacts::getUniqueNonSelectFactFiscalYear(const QualifiedName& name) const {
    const auto refuse = [&](std::string_view subject, std::string_view reason) {
        m_run.logDebug("Tarmeko::getUniqueNonSelectFactFiscalYear - ", subject, " mit XmlElementId('",
                       name.getNamespaceUri(), "', '", name.getLocalName(), "') ist ", reason);
        return nullptr;
    };
    const Facts facts = findFacts(name);
    // A missing fact gives null without a log entry, unlike several facts or a nil one.
    if (facts.empty())
        return nullptr;
    if (facts.size() > 1)
        return refuse("Fakt", "nicht eindeutig bestimmt.");
    return facts.front()->isNil() ? refuse("Vorgefundenes Fakt", "nil.") : facts.front();
}

const Fact* FilingFacts::getUniqueFact(const QualifiedName& tuple, Need need) const {
    const Facts members = findSingleChoiceFacts(tuple);
    const Fact* chosen = nullptr;
    for (const Fact* member : members)
        if (!member->isNil() && (!chosen || positionOf(*member) < positionOf(*chosen)))
            chosen = member;

    if (!chosen && need != Need::optional)
        report<FehlerFaktFuerWeitereVerarbeitungErforderlich>(nullptr, m_referenceContext, tuple, "vyt_fakt_fehlt",
                                                              m_run);
    if (need == Need::essential) {
        const bool repeated = members.size() > 1;
        for (const Fact* member : repeated ? members : Facts())
            report<FehlerVytDuplikat>(*member, tuple, "vyt_duplikat", m_run);
        // Thrown only after the loop, so that each duplicate is reported. Callers with an
        // essential need never get null.
        if (repeated || !chosen)
            throw AbortException();
    }
    return chosen;
}

bool isHeadConcept(const Concept* subject) {
    return subject && subject->getQName().getLocalName().ends_with(u".head");
}

bool isTupleNamePrefix(const Concept& member, const Concept& head, const Concept& tuple) {
    const auto continuesTupleName = [&prefix = tuple.getQName().getLocalName()](const Concept& other) {
        const std::u16string& name = other.getQName().getLocalName();
        // The name must be longer than the tuple's: for tuple `a.b`, the name `a.b.head` continues
        // it and `a.b` itself does not.
        return name.size() > prefix.size() && name.starts_with(prefix);
    };
    return continuesTupleName(head) || continuesTupleName(member);
}

FactPosition positionOf(const Fact& fact) {
    const VytNodeUserData& position = getNodeUserData(*fact.getElement());
    // Pairs compare the line first and then the column, so (12, 40) comes before (13, 2).
    return {position.getLineNumber(), position.getColumnNumber()};
}

} // namespace tarmeko_7_43
