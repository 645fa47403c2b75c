/*
 * Reports sum positions that carry a non-zero value while none of their summands is there. Both
 * entry points collect facts into an index and pass it to one check per calculation network, which
 * compares the dimension members of each sum with those of its non-nil summands. The first works
 * on facts without a scenario and, from 6.3 on, also on dimensional ones. The second works on the
 * fixed-asset schedule, once as a whole and once row by row. Both return at once if the module and
 * version of the filing are not covered.
 */
#include "reader/XbrlValidation/Filing/ReqSummandsCheck.h"

#include "reader/XbrlValidation/Filing/Table.h"

#include <algorithm>
#include <map>
#include <set>

namespace tarmeko_7_43 {
namespace {

using namespace versions;

/// A position that needs no summands, although it is marked.
struct Exemption {
    // With position, the local name must be equal. With subtree, the networks that are being
    // checked decide whether the concept matches the name.
    enum Extent { position, subtree };

    VersionRange versions;
    Extent extent;
    std::u16string_view name;
};

// One matching entry is enough to exempt a sum. In 6.2, for example, bs.eqLiab.pretaxRes needs no
// summands, but the entry does not reach the positions below it. In 6.3 the same position is
// checked again.
constexpr Exemption exemptions[] = {
    {always, Exemption::subtree, u"bs.ass.deficitNotCoveredByCapital"},
    {always, Exemption::subtree, u"bs.eqLiab.equity"},
    {always, Exemption::subtree, u"is.netIncome.regular.operatingTC.deprAmort.currAss"},
    {only(v6_2), Exemption::subtree, u"is.netIncome.regular.operatingTC.otherOpRevenue.disposFixAss"},
    {only(v6_2), Exemption::subtree, u"is.netIncome.regular.operatingTC.grossTradingProfit.materialServices"},
    {only(v6_2), Exemption::subtree, u"is.netIncome.regular.operatingTC.staff"},
    {only(v6_2), Exemption::subtree, u"is.netIncome.regular.operatingTC.otherCost.disposFixAss"},
    {only(v6_2), Exemption::position, u"bs.ass.fixAss.fin.particip.silent"},
    {only(v6_2), Exemption::position, u"bs.ass.currAss.receiv.unpaidCapitalPartners"},
    {only(v6_2), Exemption::position, u"bs.eqLiab.pretaxRes"},
    {only(v6_2), Exemption::position, u"is.netIncome.regular.fin.netParticipation.earningSecurities"},
    {only(v6_2), Exemption::position, u"is.netIncome.regular.fin.netInterest.income.securities"},
    {only(v6_2), Exemption::position, u"is.netIncome.regular.fin.netInterest.expenses.regularInterest.PartnersLoans"},
    {only(v6_2), Exemption::position, u"is.netIncome.incomeSharing"},
};

bool isApplicable(const CheckedFiling& filing) {
    // This tests for equality, so earlier versions as well as later ones take the wider rule
    // below, which does not ask about micro-entities.
    if (filing.info.getVersion() == v6_2)
        return filing.isIndustryKind(Module::gaap) && !filing.info.isMicroBilG();
    return filing.isIndustryKind(Module::gaap, Module::bra);
}

// The list of marked sums is the same for all networks, so a sum without a node in the given
// networks is skipped here and left to the others.
bool isCheckedConcept(const Concept& sum, const CombinedNetworks& networks, TaxonomyVersion version) {
    return networks.findNode(sum) && std::ranges::none_of(exemptions, [&](const Exemption& exemption) {
               return exemption.versions.contains(version) &&
                      (exemption.extent == Exemption::subtree ? networks.matchesConceptName(exemption.name, sum)
                                                              : sum.getQName().getLocalName() == exemption.name);
           });
}

enum class Summands { inSameContext, inAnyContext };

/// Equal for contexts with the same dimension members, whatever their ids and periods.
using Dimensions = std::pair<std::size_t, std::u16string_view>;

// The fact must have a context. The key is kept as a view, so the text behind it must outlive the
// sets that are built from it.
Dimensions dimensionsOf(const Fact& fact) {
    return {fact.getContext()->getDimensionMembers().size(), fact.getContext()->getDimensionKey()};
}

// Collects the places of all child concepts in one set, because a single summand is enough. A
// summand of zero counts, a nil one does not.
std::set<Dimensions> findSummands(const Concept& sum, const CombinedNetworks& networks, const FactIndex& facts) {
    std::set<Dimensions> places;
    for (const Concept* summand : networks.getChildConcepts(sum))
        for (const Fact* fact : facts.find(summand->getQName()))
            if (!fact->isNil())
                places.insert(dimensionsOf(*fact));
    return places;
}

/// Each of the facts must have a context.
void checkNetwork(NetworkCode code, const FactIndex& facts, const CheckedFiling& filing,
                  Summands wanted = Summands::inSameContext) {
    const CombinedNetworks& networks = filing.index.getNetworks(code);
    for (const Concept* sum : filing.references.getSumMandatoryConcepts()) {
        if (!facts.contains(sum->getQName()) || !isCheckedConcept(*sum, networks, filing.info.getVersion()))
            continue;
        // The set depends only on the concept, so it is built once and serves all facts of the
        // sum.
        const std::set<Dimensions> summands = findSummands(*sum, networks, facts);
        for (const Fact* fact : facts.find(sum->getQName())) {
            if (fact->isNil() || filing.tarmeko.isFactValueZero(*fact))
                continue;
            // Take a sum of 100 with dimension member A, whose only summand has member B. The
            // same-context mode reports it, since the set lacks A; the other mode accepts it,
            // since the set is not empty.
            if (wanted == Summands::inAnyContext ? summands.empty() : !summands.contains(dimensionsOf(*fact)))
                filing.results.get<FehlerVytSummenmussfeldUnterpositionFehlt>()(
                    *fact, sum->getQName(), *fact->getContext(), filing.linkRoleOf(code), "vyt_summenmussfeld",
                    filing.run);
        }
    }
}

FactIndex collectPlainFacts(const CheckedFiling& filing) {
    FactIndex facts;
    for (const auto& [id, context] : filing.contexts.getReferenceContextsById())
        if (!context->getScenario())
            facts.addAll(context->getFacts());
    return facts;
}

/// The primary items of all tables, without the commercial and the transfer column.
FactIndex collectDimensionalFacts(const CheckedFiling& filing) {
    FactIndex facts;
    for (const auto& [id, context] : filing.contexts.getReferenceContextsById()) {
        // This is null if the context names no member on the axis. Such a context is kept, as is
        // one in the tax balance column; other columns are dropped.
        const QualifiedName* column = context->getExplicitMember(filing.nameOf(DimensionCode::DimTaxTrans));
        if (!context->getScenario() || (column && *column != filing.nameOf(ConceptCode::DimTaxBal)))
            continue;
        for (const Cell& cell : cellsOf(context->getFacts()))
            if (!cell.fact.getConcept().getPrimaryItems().empty())
                facts.add(cell.fact);
    }
    return facts;
}

// Without a unique fact for the format the answer is false, and the income statement then goes
// unchecked before 6.3.
bool usesTotalCostFormat(const CheckedFiling& filing) {
    const Fact* format = filing.facts.getUniqueFact(filing.nameOf(ConceptCode::IncomeStatementFormat));
    return format && format->getConceptName() == u"genInfo.report.id.incomeStatementFormat.incomeStatementFormat.GKV";
}

} // namespace

void checkRequiredSummands(const CheckedFiling& filing) {
    using enum NetworkCode;
    if (!isApplicable(filing))
        return;

    const FactIndex plainFacts = collectPlainFacts(filing);
    // From 6.3 on the income statement is checked whatever its format, together with three further
    // networks. The balance sheet below is checked in either case.
    if (filing.info.getVersion() >= v6_3) {
        checkNetwork(CalcIncomeStatement, plainFacts, filing);
        checkNetwork(CalcChangesEquityAccounts, collectDimensionalFacts(filing), filing);
        checkNetwork(CalcDeterminationOfTaxableIncome, plainFacts, filing);
        checkNetwork(CalcDeterminationOfTaxableIncomeBusinessPartnership, plainFacts, filing);
    } else if (usesTotalCostFormat(filing)) {
        checkNetwork(CalcIncomeStatement, plainFacts, filing);
    }
    checkNetwork(CalcBalanceSheet, plainFacts, filing);
}

void checkRequiredSummandsInFixedAssets(const CheckedFiling& filing) {
    if (!isApplicable(filing))
        return;

    FactIndex schedule;
    std::map<QualifiedName, FactIndex> rows;
    const QualifiedName& changesAxis = filing.nameOf(DimensionCode::DimChangesFixedAssets);
    // Cells whose context has no member on the changes axis belong to no row and are left out of
    // both indexes.
    for (const Cell& cell : cellsOf(collectDimensionalFacts(filing)))
        if (const QualifiedName* position = cell.fact.getContext()->getExplicitMember(changesAxis)) {
            schedule.add(cell.fact);
            rows[*position].add(cell.fact);
        }

    checkNetwork(NetworkCode::CalcNotes, schedule, filing);
    // Each row has an index of its own, so a summand in another row does not help. Within the row
    // its other dimension members do not matter.
    for (const auto& [position, row] : rows)
        checkNetwork(NetworkCode::CalcBalanceSheet, row, filing, Summands::inAnyContext);
}

} // namespace tarmeko_7_43
