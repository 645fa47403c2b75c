/*
 * Reports facts at positions that the references exclude, either from submission altogether or
 * from tax accounting. Three of the entry points share the work by the state of the filing:
 * whether a tax balance sheet is present and whether the profile is HGBM decide which of them goes
 * past its guard, and at most one does. The others look at tables and have no such guard. The ban
 * on submission holds whatever the amount, while the ban for tax concerns amounts and is relaxed
 * in several ways around the transfer.
 */
#include "reader/XbrlValidation/Filing/ForbiddenPosCheck.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/XbrlValidation/Filing/Table.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr const char* beforeTransferKey = "vyt_permitted_for_steuer_before_transfer";
constexpr const char* afterTransferKey = "vyt_permitted_for_steuer_after_transfer";

bool isNotPermittedForTax(const QualifiedName& position, const CheckedFiling& filing) {
    return filing.references.getNotPermittedForTax().contains(position);
}

// Zero counts as an amount here; callers that tolerate it test for it separately. Nil facts and
// facts that are not monetary pass.
bool isAmountNotPermittedForTax(const Cell& cell, const CheckedFiling& filing) {
    return isNotPermittedForTax(cell.position, filing) && cell.fact.isMonetary() && !cell.fact.isNil();
}

void checkPermittedForAll(const Concept& position, const Fact& fact, const CheckedFiling& filing) {
    // The first list holds names, the second concepts. A position that is in both still gives one
    // finding.
    if (filing.references.getNotPermittedForSubmission().contains(position.getQName()) ||
        filing.references.getNotPermittedForTradeAccounting().contains(&position))
        report<FehlerVytFaktNichtErlaubtEinreichungAnFinanzverwaltung>(fact, position, "vyt_permitted_for_all",
                                                                       filing.run);
}

void checkPermittedForAll(const FactIndex& facts, const CheckedFiling& filing) {
    for (const Cell& cell : cellsOf(facts))
        checkPermittedForAll(cell.fact.getConcept(), cell.fact, filing);
}

void checkPermittedForTax(const Cell& cell, const CheckedFiling& filing) {
    if (isAmountNotPermittedForTax(cell, filing))
        report<FehlerVytFaktNichtErlaubtInSteuerBilanzVorUeberleitung>(cell.fact, cell.position, beforeTransferKey,
                                                                       filing.run);
}

/// The income statement is exempt: the transfer may correct it by one collective item.
bool isNonZeroOutsideIncomeStatement(const Fact& fact, const CheckedFiling& filing) {
    return !isConceptInNetworks(&fact.getConcept(), filing.index.lookupByCode(NetworkCode::PresIncomeStatement)) &&
           !filing.tarmeko.isFactValueZero(fact);
}

bool isInCalculatedSection(const Concept& position, const CheckedFiling& filing) {
    const ReportSections sections = filing.index.getReportSections(position);
    // A position may belong to several sections; one with calculation networks, other than the
    // income statement, is enough.
    return std::ranges::any_of(filing.info.getReportElementInfos() | std::views::values, [&](const auto& section) {
        return section.hasCalculationNetworks() && section.id != ReportElementId::incomeStatement &&
               sections.contains(section.id);
    });
}

bool isOpenToTransfer(const Concept& position, const CheckedFiling& filing) {
    return std::ranges::any_of(filing.tarmeko.getTransferPositions(),
                               [&](const TransferPosition& transfer) { return transfer.admits(position); });
}

bool determinesIncomeAsSpecialCase(const CheckedFiling& filing) {
    using enum ConceptCode;
    // all_of is true for an empty range, so a filing without such facts does not count as a
    // special case by this half. One fact that is not nil is enough to make it one.
    return !std::ranges::all_of(filing.facts.findFacts(filing.nameOf(SpecCaseTaxableIncome)), &Fact::isNil) ||
           filing.facts.getUniqueFact(filing.nameOf(TransmissionOptionSpecialCaseProfitDetermination));
}

void checkMemberValues(TableShape shape, const char* key, const CheckedFiling& filing) {
    // Unlike isAmountNotPermittedForTax, this does not ask whether the fact is monetary, and it
    // lets zero pass.
    for (const auto& [fact, position] : Table(shape, filing).inColumn(ConceptCode::DimTaxBal).getCells())
        if (!fact.isNil() && !filing.tarmeko.isFactValueZero(fact) && isNotPermittedForTax(position, filing))
            report<FehlerVytFaktNichtErlaubtInSteuerBilanzNachUeberleitung>(fact, position, key, filing.run);
}

} // namespace

void checkForbiddenInTaxBalanceSheet(const CheckedFiling& filing) {
    // Without a tax balance sheet there is nothing to judge yet, and an HGBM filing that has one
    // is left to checkForbiddenAfterTransfer.
    if (!filing.tarmeko.isTaxBalanceSheetPresent() || filing.profile.isHGBM())
        return;
    checkPermittedForAll(filing.tarmeko.getInstance().getFactsByConcept(), filing);
    // The ban on submission covers all facts of the instance, the ban for tax only those in the
    // reference contexts.
    for (const Cell& cell : cellsOfReferenceContexts(filing))
        checkPermittedForTax(cell, filing);
}

void checkForbiddenBeforeTransfer(const CheckedFiling& filing) {
    if (filing.tarmeko.isTaxBalanceSheetPresent() || !filing.profile.isHGBM())
        return;
    const FactIndex& facts = filing.tarmeko.getInstance().getFactsByConcept();
    checkPermittedForAll(facts, filing);
    // An amount of 500 at a position not permitted for tax is reported only if the position is
    // neither in the income statement nor in a calculated section. In those two places it is left
    // for the time after the transfer.
    for (const Cell& cell : cellsOf(facts))
        if (isAmountNotPermittedForTax(cell, filing) && isNonZeroOutsideIncomeStatement(cell.fact, filing) &&
            !isInCalculatedSection(cell.fact.getConcept(), filing))
            report<FehlerVytFaktNichtErlaubtInSteuerBilanzNachUeberleitung>(cell.fact, cell.position, beforeTransferKey,
                                                                            filing.run);
}

void checkForbiddenAfterTransfer(const CheckedFiling& filing) {
    if (!filing.tarmeko.isTaxBalanceSheetPresent() || !filing.profile.isHGBM() || determinesIncomeAsSpecialCase(filing))
        return;
    // Submitted facts went through this test before the transfer, so only the created ones are new
    // to it.
    checkPermittedForAll(filing.tarmeko.getTransferResults().createdFacts, filing);
    // Here submitted facts count too, since what matters is the amount that is left. If a transfer
    // position admits the concept, 500 is reported and 0 passes. The exemption for calculated
    // sections no longer applies.
    for (const Cell& cell : cellsOfReferenceContexts(filing))
        if (isAmountNotPermittedForTax(cell, filing) && isOpenToTransfer(cell.fact.getConcept(), filing) &&
            isNonZeroOutsideIncomeStatement(cell.fact, filing))
            report<FehlerVytFaktNichtErlaubtInSteuerBilanzNachUeberleitung>(cell.fact, cell.position, afterTransferKey,
                                                                            filing.run);
}

void checkForbiddenInSpecialCases(const CheckedFiling& filing) {
    for (const Cell& cell : cellsOfSpecialCases(filing))
        if (const Concept* position = filing.taxonomy.getConcept(cell.position)) {
            checkPermittedForAll(*position, cell.fact, filing);
            checkPermittedForTax(cell, filing);
        }
}

void checkForbiddenInEquityAccounts(const CheckedFiling& filing) {
    checkMemberValues(TableShape::equityAccounts, "vyt_kke", filing);
}

void checkForbiddenInFixedAssets(const CheckedFiling& filing) {
    // In contrast to the equity accounts, this table is judged only if hasReportElementCode holds.
    if (hasReportElementCode(filing))
        checkMemberValues(TableShape::fixedAssets, "vyt_anlagenspiegel", filing);
}

} // namespace tarmeko_7_43
