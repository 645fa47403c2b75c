/*
 * Tests reported totals against the weighted sums of their reported children. The constructor of
 * `CalculationCheck` indexes each node with children by the name of its concept; `checkGroups`
 * looks up the names of the reported facts there, sorts the hits and builds a short-lived
 * `Summation` for each. That object gathers the children the group has facts of, adds them up for
 * each total that is not nil, and compares. The index holds positions, so the networks must
 * outlive the check and keep their order and their nodes.
 */
#include "reader/XbrlValidation/Xbrl21/CalculationCheck.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Instance/NumberErrorHandlers.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace tarmeko_7_43 {
namespace {

// The text is built only when the returned callable is invoked. It holds the fact by reference and
// must not outlive it.
auto locationOf(const Fact& fact, UriForm form = UriForm::full) {
    return [&fact, form] { return getLocationText(*fact.getElement(), form); };
}

/// One node of one network, applied to one group of facts.
class Summation {
public:
    // Looks for duplicates among a child's facts once per node, so that several totals can share
    // the answer.
    Summation(const Network& network, const Node& node, const FactIndex& group, ProcessingContext& context)
        : m_network(network), m_position(*node.getConcept()), m_totals(group.find(m_position.getQName())),
          m_context(context), m_onError(&context) {
        for (const Edge& edge : node.getChildren())
            if (const Concept* child = edge.node->getConcept())
                if (const Facts facts = group.find(child->getQName()); !facts.empty())
                    m_summands.push_back({*child, edge.arc->getWeight(), facts, findDuplicateFacts(facts).has_value()});
    }

    void check(const char* key) const {
        if (findDuplicateFacts(m_totals))
            return;
        for (const Fact* total : m_totals)
            if (!total->isNil())
                checkSum(*total, key);
    }

private:
    /// A child of the node that the group has facts of.
    struct Summand {
        // Both references lead into the network, which must outlive the summation.
        const Concept& position;
        const VytDecimal& weight;
        Facts facts;
        bool hasDuplicates;
    };

    void checkSum(const Fact& total, const char* key) const {
        m_context.logDebug("SUM: Fuehre nun Summenpruefung aus fuer Fakt '", total.getConceptName(),
                           " (Kontext: ", total.getContextId(), ") ", locationOf(total));
        const std::optional<VytDecimal> sum = addUp(total);
        if (!sum)
            return;
        // Only the finished sum is rounded to the total's precision. For a total of 1000 with
        // precision 2, a sum of 1004 becomes 1000 and agrees, while 1060 becomes 1100 and is
        // reported.
        const VytDecimal computed = sum->roundToPrecision(total.getInferredPrecision());
        const VytDecimal given = total.getRoundedNumber(m_onError);
        m_context.logDebug("SUM: Ergebnis der Summenpruefung: expectedSum = ", given, ", calculatedSum = ", computed);
        if (given != computed)
            report<FehlerSumme>(total, m_position, given, computed, m_network, key, m_context);
    }

    /// Nothing if no fact contributes, or if duplicates leave the sum open.
    std::optional<VytDecimal> addUp(const Fact& total) const {
        VytDecimal sum;
        // Kept apart from the sum because zero is a valid result: children of 5 with the weights 1
        // and -1 give 0, and the total is still compared with it.
        bool contributed = false;
        for (const Summand& summand : m_summands) {
            const std::u16string& name = summand.position.getQName().getLocalName();
            // The flag covers the child's facts in the whole group, and one such child ends the
            // addition whatever has been added so far.
            if (summand.hasDuplicates) {
                m_context.logDebug("SUM: Summenpruefung fuer Fakt '", total.getConceptName(),
                                   " (Kontext: ", locationOf(total, UriForm::fileName),
                                   ") wird abgebrochen, da das beitragende Konzept '", name,
                                   "' mehrfach berichtet wurde.");
                return std::nullopt;
            }
            // Takes only facts inside the parent of the total, so those of another tuple do not
            // enter this sum.
            if (addContribution(findFactsInside(total.getParent(), summand.facts), summand.weight, sum)) {
                contributed = true;
                m_context.logDebug("SUM: Summe nach Beitrag von '", name, "': ", sum);
            }
        }
        return contributed ? std::optional(sum) : std::nullopt;
    }

    /// False if none of the facts has a value.
    bool addContribution(Facts facts, const VytDecimal& weight, VytDecimal& sum) const {
        bool contributed = false;
        for (const Fact* fact : facts) {
            // A nil fact has no number to add. A child with nothing but nil facts therefore counts
            // as not reported.
            if (fact->isNil())
                continue;
            const VytDecimal weighted = fact->getRoundedNumber(m_onError) * weight;
            sum.add(weighted);
            contributed = true;
            m_context.logDebug("SUM: Beitrag von '", fact->getConceptName(), " (", locationOf(*fact), "): ", weighted,
                               ", Zwischensumme damit: ", sum);
        }
        return contributed;
    }

    // The order of these members matters: `m_totals` is initialized by a lookup that reads
    // `m_position`.
    const Network& m_network;
    const Concept& m_position;
    Facts m_totals;
    std::vector<Summand> m_summands;
    ProcessingContext& m_context;
    ResultHandler::DecimalInstErrorHandler m_onError;
};

} // namespace

CalculationCheck::CalculationCheck(std::vector<const Network*> networks, const char* key)
    : m_networks(std::move(networks)), m_key(key) {
    // Reads the member, since the parameter has been moved from. Positions are stored instead of
    // pointers so that `checkGroups` can sort by them.
    for (std::size_t network = 0; network < m_networks.size(); ++network) {
        const std::deque<Node>& nodes = m_networks[network]->getNodes();
        for (std::size_t node = 0; node < nodes.size(); ++node)
            if (const Concept* total = nodes[node].getConcept(); total && !nodes[node].getChildren().empty())
                m_totals.emplace(total->getQName(), Total{network, node});
    }
}

void CalculationCheck::checkGroups(std::span<const FactIndex* const> groups, ProcessingContext& context) const {
    // Holds network, group and node in this order, which is the order of the findings. The hits
    // (1,0,2), (0,1,5) and (0,0,7) are sorted to (0,0,7), (0,1,5), (1,0,2); without the sort, the
    // order would follow the hash tables.
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> reportedTotals;
    for (std::size_t group = 0; group < groups.size(); ++group)
        for (const auto& [name, facts] : *groups[group])
            for (auto [total, end] = m_totals.equal_range(name); total != end; ++total)
                reportedTotals.emplace_back(total->second.network, group, total->second.node);
    std::ranges::sort(reportedTotals);

    for (const auto& [network, group, node] : reportedTotals)
        Summation(*m_networks[network], m_networks[network]->getNodes()[node], *groups[group], context).check(m_key);
}

void CalculationCheck::checkGroup(const FactIndex& group, ProcessingContext& context) const {
    // The temporary array lives until the call returns, so the span over it stays valid
    // throughout.
    checkGroups(std::array{&group}, context);
}

} // namespace tarmeko_7_43
