/*
 * Checks relationships after they have been gathered into networks, rather than arc by arc as they
 * stand in a link. The two checks on a taxonomy pick their networks by a pattern and hand each
 * pair of concepts, source first, to a callback through a shared walk. The cycle check gets a
 * single network and relies on the cycle the network itself has found.
 */
#include "reader/XbrlValidation/Xbrl21/NetworkChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"

namespace tarmeko_7_43 {

namespace {

/// Calls `visit(source, target, arc)` for every relationship between two concepts.
void forEachRelationship(const Network& network, auto visit) {
    for (const Node& node : network.getNodes())
        for (const Edge& child : node.getChildren())
            if (node.getConcept() && child.node->getConcept())
                visit(*node.getConcept(), *child.node->getConcept(), *child.arc);
}

bool hasBalance(const Concept& item) {
    // Any other text, also an empty one, counts as no balance.
    return item.getBalance() == u"debit" || item.getBalance() == u"credit";
}

bool contradictsBalances(const VytDecimal& weight, const Concept& sum, const Concept& summand) {
    if (!hasBalance(sum) || !hasBalance(summand))
        return false;
    // With equal balances a negative weight contradicts, with opposite ones a positive weight
    // does. A debit sum with a credit summand is thus reported for weight 1 but not for -1. If
    // either side has no balance, no weight contradicts.
    return sum.getBalance() == summand.getBalance() ? weight.isNegative() : weight.isPositive();
}

} // namespace

void checkNetzwerkZyklus(const Network& network, ProcessingContext& context) {
    if (const auto cycle = network.getCycle(); !cycle.empty()) {
        // Both ends are left out of the count: a cycle of three entries gives 1. The subtraction
        // is unsigned, so a cycle that is not empty must have at least two entries.
        const std::size_t nodesBetweenTheEnds = cycle.size() - 2;
        report<FehlerNetzwerkZyklus>(*cycle.front(), network, nodesBetweenTheEnds, "5.2.2.1", context);
    }
}

void checkEssenceAliasDefinitions(const Taxonomy& taxonomy, ProcessingContext& context) {
    constexpr NetworkId definitionNetworks({}, u"definitionLink", {});
    for (const Network* network : taxonomy.getNetworkContainer().getNetworks(definitionNetworks)) {
        if (network->getId().getArcrole() != arcroles::essenceAlias)
            continue;
        forEachRelationship(*network, [&](const Concept& essence, const Concept& alias, const Arc&) {
            // Type and period type are compared independently, so one pair can give two findings.
            if (essence.getType() != alias.getType())
                report<FehlerEssenceAliasItemTypeUngleich>(essence, alias, essence.getType().getName(),
                                                           alias.getType().getName(), "5.2.6.2.2", context);
            if (essence.getPeriodType() != alias.getPeriodType())
                report<FehlerEssenceAliasPeriodTypeUngleich>(essence, alias, toString(essence.getPeriodType()),
                                                             toString(alias.getPeriodType()), "5.2.6.2.2", context);
        });
    }
}

void checkBalanceWeight(const Taxonomy& taxonomy, ProcessingContext& context) {
    // The pattern already names arc and arcrole, so the loop needs no test of its own, unlike the
    // one for essence and alias.
    constexpr NetworkId calculationNetworks({}, {}, {}, {}, u"calculationArc", arcroles::summationItem);
    for (const Network* network : taxonomy.getNetworkContainer().getNetworks(calculationNetworks)) {
        forEachRelationship(*network, [&](const Concept& sum, const Concept& summand, const Arc& arc) {
            if (contradictsBalances(arc.getWeight(), sum, summand))
                report<FehlerBalanceWeight>(arc, sum, summand, "5.1.1.2", context);
        });
    }
}

} // namespace tarmeko_7_43
