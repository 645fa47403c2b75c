/*
 * Works out which concepts a type of transfer entry may target. The constructor turns the record's
 * kind and the industry into networks and a top position once, and `admits` then only tests a
 * concept against these two.
 */
#include "reader/Core/Filing/TransferPosition.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Filing/TaxonomyIndex.h"

namespace tarmeko_7_43 {
namespace {

/// The networks in which a target must stand, and the position at or below which it must stand there.
struct Scope {
    NetworkCode networks;
    ConceptCode position = ConceptCode::NoConcept;
};

Scope scopeOf(TransferKind kind, Module industryKind) {
    switch (kind) {
    case TransferKind::assets: return {NetworkCode::PresBalanceSheet, ConceptCode::BalanceSheetAssets};
    case TransferKind::equityAndLiabilities:
        return {NetworkCode::PresBalanceSheet, ConceptCode::BalanceSheetEquityLiabilities};
    case TransferKind::netIncome: return {NetworkCode::PresIncomeStatement};
    // Depends on the industry, so it is settled below the switch.
    case TransferKind::appropriationOfProfits: break;
    }
    // With `Module::ins` the target must stand at or below `IncomeStatementGainLoss` in the income
    // statement; with `Module::gaap` it is sought in the networks of `PresAppropriationProfits`,
    // and no position is named.
    const bool partOfIncomeStatement =
        industryKind == Module::fi || industryKind == Module::ins || industryKind == Module::pi;
    return partOfIncomeStatement ? Scope{NetworkCode::PresIncomeStatement, ConceptCode::IncomeStatementGainLoss}
                                 : Scope{NetworkCode::PresAppropriationProfits};
}

} // namespace

TransferPosition::TransferPosition(const TransferRecord& record, const TaxonomyInfo& info, const TaxonomyIndex& index,
                                   Module industryKind)
    : m_record(record) {
    // Leaves `m_networks` null and `m_position` empty; `admits` has nothing else to tell it that
    // the type is inactive.
    if (!record.active)
        return;
    const Scope scope = scopeOf(record.code, industryKind);
    m_networks = index.lookupByCode(scope.networks);
    m_position = info.getConceptName(scope.position).getLocalName();
}

bool TransferPosition::admits(const Concept& target) const {
    return isConceptInNetworks(&target, m_networks, m_position);
}

} // namespace tarmeko_7_43
