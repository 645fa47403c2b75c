/*
 * Applies calculation networks to groups of facts that are chosen for each kind of sum. After a
 * transfer, the groups are the contexts and units it touched, and the networks are those connected
 * with the statements. For tables, a `Table` of the wanted shape forms the groups, and one network
 * code supplies the sums. Both paths end in `CalculationCheck`, which reports under the same key.
 */
#include "reader/XbrlValidation/Filing/CalculationChecks.h"

#include "reader/XbrlValidation/Filing/Table.h"
#include "reader/XbrlValidation/Xbrl21/CalculationCheck.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

using enum NetworkCode;

constexpr const char* key = "vyt_berechnung";

void checkMemberGroups(const std::vector<FactIndex>& groups, NetworkCode sums, const CheckedFiling& filing) {
    // Without groups there is nothing to add up, so the networks are not fetched at all.
    if (groups.empty())
        return;
    const CalculationCheck check(filing.taxonomy.getNetworkContainer().getNetworks(filing.info.getNetworkId(sums)),
                                 key);
    for (const FactIndex& group : groups)
        check.checkGroup(group, filing.run);
}

/// The facts of each context and unit in which the transfer has set a value, in the order of the instance.
std::vector<const FactIndex*> findTransferredGroups(const Tarmeko& tarmeko) {
    const Instance& instance = tarmeko.getInstance();
    const TransferResults& transfer = tarmeko.getTransferResults();
    std::map<const Context*, std::map<const Unit*, const FactIndex*, UnitPtrLess>, ContextPtrLess> byContextAndUnit;
    for (const FactIndex* transferred : {&transfer.createdFacts, &transfer.filledNilFacts, &transfer.changedFacts})
        for (const auto& [name, facts] : *transferred)
            for (const Fact* fact : facts)
                byContextAndUnit[fact->getContext()][fact->getUnit()] = &instance.getFactsOfSameContextAndUnit(*fact);

    std::vector<const FactIndex*> groups;
    for (const auto& byUnit : std::views::values(byContextAndUnit))
        std::ranges::copy(std::views::values(byUnit), std::back_inserter(groups));
    return groups;
}

/// Whether the concept takes part in the sums of a section of the report.
bool isSummedInStatement(const Concept& position, const CheckedFiling& filing) {
    // One hit in any calculation network of any section is enough.
    return std::ranges::any_of(std::views::values(filing.info.getReportElementInfos()), [&](const auto& section) {
        return std::ranges::any_of(section.calculationNetworkCodes,
                                   [&](NetworkCode sums) { return filing.index.getNetworks(sums).findNode(position); });
    });
}

/// The calculation networks of the statements, and all that share a concept with them.
std::vector<const Network*> findStatementNetworks(const CheckedFiling& filing) {
    std::vector<const Network*> networks = filing.taxonomy.getNetworkContainer().getNetworks(summationNetworks);
    // A network is kept or dropped as a whole. If one of its nodes has a concept that a statement
    // sums, all its other nodes stay too. Nodes without a concept are passed over.
    std::erase_if(networks, [&](const Network* network) {
        return std::ranges::none_of(network->getNodes(), [&](const Node& node) {
            return node.getConcept() && isSummedInStatement(*node.getConcept(), filing);
        });
    });
    return networks;
}

} // namespace

void checkSumsAfterTransfer(const CheckedFiling& filing) {
    // The networks are searched for just when the transfer has set some value.
    if (const std::vector<const FactIndex*> groups = findTransferredGroups(filing.tarmeko); !groups.empty())
        CalculationCheck(findStatementNetworks(filing), key).checkGroups(groups, filing.run);
}

void checkSumsOfSpecialCases(const CheckedFiling& filing) {
    // Each statement has its own table shape and must be paired with the network code of the same
    // statement.
    const Table balanceSheets(TableShape::specialCaseBalanceSheet, filing);
    checkMemberGroups(balanceSheets.groupAcrossPositions(), CalcBalanceSheet, filing);
    const Table incomeStatements(TableShape::specialCaseIncomeStatement, filing);
    checkMemberGroups(incomeStatements.groupAcrossPositions(), CalcIncomeStatement, filing);
}

void checkSumsOfEquityAccountKinds(const CheckedFiling& filing) {
    const Table accounts(TableShape::equityAccounts, filing);
    checkMemberGroups(accounts.groupAcrossPositions(), CalcChangesEquityAccounts, filing);
}

void checkSumsOfEquityAccountColumns(const CheckedFiling& filing) {
    const Table accounts(TableShape::equityAccounts, filing);
    // Here the columns are the summands, so the sums come from the network of the notes and not
    // from that of the equity accounts.
    checkMemberGroups(accounts.groupAcrossColumns(), CalcNotes, filing);
}

void checkSumsOfFixedAssets(const CheckedFiling& filing) {
    if (!hasReportElementCode(filing))
        return;
    // One table is grouped in two ways, so an amount can take part in a sum down its column and in
    // another along its row.
    const Table schedule(TableShape::fixedAssets, filing);
    checkMemberGroups(schedule.groupAcrossPositions(), CalcBalanceSheet, filing);
    checkMemberGroups(schedule.groupAcrossColumns(), CalcNotes, filing);
}

} // namespace tarmeko_7_43
