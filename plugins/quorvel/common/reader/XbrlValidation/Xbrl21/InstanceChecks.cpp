/*
 * Checks the facts of an instance against each other and against the networks of its taxonomy.
 * Nodes of a network are turned into facts by the qualified name of their concept, looked up in an
 * index that covers either the whole instance or one context. Without a taxonomy no networks are
 * found, so the calculation and definition checks have nothing to compare, while the check of
 * context and unit references still works. Each check reads the instance and writes its findings
 * to the context.
 */
#include "reader/XbrlValidation/Xbrl21/InstanceChecks.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Instance/NumberErrorHandlers.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/XbrlValidation/Xbrl21/CalculationCheck.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

/// None for an instance that refers to no taxonomy.
std::vector<const Network*> findNetworks(const NetworkId& pattern, const ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    return taxonomy ? taxonomy->getNetworkContainer().getNetworks(pattern) : std::vector<const Network*>();
}

/// Empty for a node that is no concept.
Facts factsOf(const Node& node, const FactIndex& facts) {
    return node.getConcept() ? facts.find(node.getConcept()->getQName()) : Facts();
}

/// The first candidate at top level for an essence at top level, and else the first within the essence's tuple.
const Fact* findAlias(const Fact& essence, Facts candidates) {
    const Fact* tuple = essence.getParent();
    // The list was passed by value, so narrowing it leaves the caller's view as it was.
    candidates = findFactsInside(tuple, candidates);
    // At top level the search goes on to the first candidate without a parent, passing over those
    // inside tuples. Within a tuple the first one left is taken, and the caller still tests that
    // both facts have the same parent.
    const auto alias = tuple ? candidates.begin() : std::ranges::find(candidates, nullptr, &Fact::getParent);
    return alias == candidates.end() ? nullptr : *alias;
}

/// False also for two numbers of which one cannot be read, which is a finding of its own.
bool differInValue(const Fact& a, const Fact& b, ProcessingContext& context) {
    if (a.isNumeric() && b.isNumeric()) {
        const ResultHandler::DecimalInstErrorHandler onError(&context);
        // Both numbers are read before either result is tested, so that each unreadable one gets
        // its finding. Joined in one condition, an unreadable `a` would keep `b` from being read.
        const bool aIsReadable = a.getNumber(onError).isValid();
        const bool bIsReadable = b.getNumber(onError).isValid();
        if (!aIsReadable || !bIsReadable)
            return false;
    }
    return !a.hasEqualValue(b);
}

void compareWithAlias(const Fact& essence, const Fact& alias, ProcessingContext& context) {
    // Units are compared by value, and only if both facts have one. The value test below is
    // independent, so a pair can be reported for both.
    if (essence.getUnit() && alias.getUnit() && *essence.getUnit() != *alias.getUnit())
        report<FehlerEssenceAliasUnit>(essence, alias, "5.2.6.2.2", context);
    if (!essence.isNil() && !alias.isNil() && differInValue(essence, alias, context))
        report<FehlerEssenceAliasGleichheit>(essence, alias, "5.2.6.2.2", context);
}

void checkEssenceAliases(const Network& network, const FactIndex& group, ProcessingContext& context) {
    for (const Node& node : network.getNodes()) {
        // The group holds the facts of one context, so an essence meets only aliases reported for
        // that same context.
        for (const Fact* essence : factsOf(node, group)) {
            for (const Edge& edge : node.getChildren()) {
                const Fact* alias = findAlias(*essence, factsOf(*edge.node, group));
                if (alias && alias->hasSameParent(*essence))
                    compareWithAlias(*essence, *alias, context);
            }
        }
    }
}

void checkRequiredElements(const Network& network, const FactIndex& facts, ProcessingContext& context) {
    for (const Node& node : network.getNodes()) {
        const Facts requiring = factsOf(node, facts);
        if (requiring.empty())
            continue;
        // One finding for each missing concept, placed on the first requiring fact however many
        // there are. If A is reported three times and requires B and C, neither of them reported,
        // two findings result.
        for (const Edge& edge : node.getChildren())
            if (const Concept* required = edge.node->getConcept(); required && !facts.contains(required->getQName()))
                report<FehlerRequiredFaktFehlt>(*requiring.front(), *required, "5.2.6.3.4", context);
    }
}

} // namespace

void checkCalculations(const Instance& instance, ProcessingContext& context) {
    std::vector<const FactIndex*> groups;
    for (const Instance::ContextGroup& ofContext : std::views::values(instance.getFactsByContext()))
        for (const auto& [unit, group] : ofContext.factsByUnit)
            if (unit)
                groups.push_back(&group);
    CalculationCheck(findNetworks(summationNetworks, context), "5.2.5.2").checkGroups(groups, context);
}

void checkInstanceDefinitions(const Instance& instance, ProcessingContext& context) {
    // The pattern leaves the arcrole open, so one lookup brings all definition networks and the
    // loop sorts them by arcrole.
    constexpr NetworkId definitionNetworks({}, u"definitionLink", {});
    for (const Network* network : findNetworks(definitionNetworks, context)) {
        const std::u16string_view arcrole = network->getId().getArcrole();
        // A required fact may stand in any context, so this check gets the index of the whole
        // instance. Essence and alias are compared context by context.
        if (arcrole == arcroles::requiresElement)
            checkRequiredElements(*network, instance.getFactsByConcept(), context);
        else if (arcrole == arcroles::essenceAlias)
            for (const Instance::ContextGroup& group : std::views::values(instance.getFactsByContext()))
                checkEssenceAliases(*network, group.facts, context);
    }
}

void checkContextUnitRefs(const Instance& instance, ProcessingContext& context) {
    walkFacts(instance.getTopLevelFacts(), [&](const Fact& fact) {
        // A tuple carries no context, so only items are asked for one.
        if (!fact.isTuple() && !fact.getContext())
            report<FehlerKontextReferenz>(fact, "4.6.1", context);
        // An empty `unitRef` is no finding here; only a reference that leads to no unit is.
        if (!fact.getUnitRef().empty() && !fact.getUnit())
            report<FehlerUnitReferenz>(fact, "4.6.2", context);
    });
}

} // namespace tarmeko_7_43
