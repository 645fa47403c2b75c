// The sections of a filing and the types of transfer entries.

#include "reader/Core/TaxonomyInfo/Scope.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {
namespace {

using namespace scopes;
using namespace versions;
using enum ConceptCode;
using enum NetworkCode;
using enum ReportElementId;
using enum ReportElementInfo::Kind;

// One row of the catalogue. The scope only serves to choose the row: `fillReportElements` stores
// the info without it.
struct ElementRow {
    Scope scope;
    // The rows use designated initializers, which must follow the order of declaration in
    // `ReportElementInfo`. Fields left out keep their defaults, so a row without `.kind` has
    // `never`. `rootConcept` and `hypercube` are views that outlive the row because the rows give
    // them string literals; a computed name would dangle there.
    ReportElementInfo info;
};

/// Of the rows for an id, the first that covers the filing wins.
std::vector<ElementRow> listReportElements(const TaxonomyInfo& taxonomy) {
    // Reads the concept table, so `fillConcepts` must have run before. Otherwise
    // `taxableIncomeInSpecialCases` would get the local name of the empty name for both its roots,
    // and would no longer exclude the balance sheet and the income statement.
    const auto nameOf = [&](ConceptCode code) { return taxonomy.getConceptName(code).getLocalName(); };
    // Adds the fixed asset schedules to the roots that a notes section excludes. The set is taken
    // by value, so each row gets its own, and a name given twice counts once.
    // `schedulesAnd({u"tableBanks.nt.ass"})` gives four names, `schedulesAnd({})` just the three
    // below.
    const auto schedulesAnd = [](std::set<std::u16string> names) {
        names.insert({u"table.nt.ass.gross", u"table.nt.ass.gross_short", u"table.nt.ass.net"});
        return names;
    };

    // clang-format off
    return {
        {financialSector & from(v6_2),
         {.id = incomeStatement, .networkCodes = {PresIncomeStatement}, .valueCodes = {ReportElementGuV},
          .calculationNetworkCodes = {CalcIncomeStatement}}},
        {tradeAndIndustry,
         {.id = appropriationOfProfits, .networkCodes = {PresAppropriationProfits}, .valueCodes = {ReportElementEV},
          .kind = plainItems, .calculationNetworkCodes = {CalcAppropriationProfits}}},
        {microEntities,
         {.id = statementsInSpecialCases, .networkCodes = {PresDeterminationOfTaxableIncomeSpecialCases},
          .valueCodes = {NoConcept}, .statementRootNames = {u"bs", u"is"}}},

        {banks & from(v6_0),
         {.id = fixedAssetsGross, .networkCodes = {PresNotes}, .valueCodes = {ReportElementBAL},
          .hypercube = u"cubeBanksTanIntan.nt.ass.gross"}},
        {banks & only(v5_4),
         {.id = fixedAssetsGross, .networkCodes = {PresNotes}, .valueCodes = {ReportElementBAL},
          .hypercube = u"cubeBanks.nt.ass.gross"}},
        {banks & upTo(v5_3),
         {.id = fixedAssetsGross, .networkCodes = {PresNotesGaap}, .valueCodes = {ReportElementBAL},
          .hypercube = u"cubeBanks.nt.ass.gross"}},
        {banks & upTo(v5_3),
         {.id = fixedAssetsGrossOfGaap, .networkCodes = {PresNotesGaap}, .valueCodes = {NoConcept},
          .hypercube = u"cube_.nt.ass.gross"}},
        {banks & upTo(v5_3),
         {.id = notes, .networkCodes = {PresNotes, PresNotesGaap}, .valueCodes = {ReportElementSA},
          .kind = hypercubeItems, .rootConceptNames = schedulesAnd({u"tableBanks.nt.ass"})}},

        {insurers,
         {.id = notes, .networkCodes = {PresNotes}, .valueCodes = {ReportElementSA}, .kind = hypercubeItems}},
        {insurers,
         {.id = notesOfGaap, .networkCodes = {PresNotesGaap}, .valueCodes = {NoConcept}, .kind = hypercubeItems,
          .extraFlag = true}},

        {paymentInstitutions & upTo(v5_4),
         {.id = notesOfGaap, .networkCodes = {PresNotesGaap}, .valueCodes = {NoConcept}, .kind = hypercubeItems,
          .rootConceptNames = schedulesAnd({})}},
        {paymentInstitutions & from(v6_0),
         {.id = fixedAssetsGross, .networkCodes = {PresNotes}, .valueCodes = {ReportElementBAL},
          .hypercube = u"cubePITanIntan.nt.ass.gross"}},

        {always,
         {.id = adjustmentOfIncome, .networkCodes = {PresAdjustmentOfIncome}, .valueCodes = {ReportElementBGWG},
          .kind = allItems}},
        {always,
         {.id = changesOfEquityAccounts, .networkCodes = {PresChangesEquityAccounts}, .valueCodes = {ReportElementKKE},
          .kind = allItems}},
        {always,
         {.id = accountBalances, .networkCodes = {PresDetailedInformation}, .valueCodes = {ReportElementKS}}},
        {always,
         {.id = taxableIncome, .networkCodes = {PresDeterminationOfTaxableIncome}, .valueCodes = {ReportElementSGE},
          .kind = allItems}},
        {always,
         {.id = taxableIncomeOfPartnerships, .networkCodes = {PresDeterminationOfTaxableIncomeBusinessPartnership},
          .valueCodes = {ReportElementSGEP}, .kind = allItems}},
        {always,
         {.id = taxableIncomeInSpecialCases, .networkCodes = {PresDeterminationOfTaxableIncomeSpecialCases},
          .valueCodes = {ReportElementSGEB}, .rootConceptNames = {nameOf(BalanceSheet), nameOf(IncomeStatement)}}},
        {always,
         {.id = managementReport, .networkCodes = {PresManagementReport}, .valueCodes = {ReportElementL}}},
        {from(v6_0),
         {.id = notes, .networkCodes = {PresNotes}, .valueCodes = {ReportElementSA}, .kind = hypercubeItems,
          .rootConceptNames = schedulesAnd({u"tableBanksTanIntan.nt.ass", u"tablePITanIntan.nt.ass", u"nt.reg"})}},
        {upTo(v5_4),
         {.id = notes, .networkCodes = {PresNotes}, .valueCodes = {ReportElementSA}, .kind = hypercubeItems,
          .rootConceptNames = schedulesAnd({u"tableBanks.nt.ass"})}},
        {always,
         {.id = notesBelowBalanceSheet, .networkCodes = {PresNotesBelowBalanceSheet}, .valueCodes = {ReportElementH}}},
        {from(v6_0),
         {.id = otherReportElements, .networkCodes = {PresOtherReportElements, PresAddInfoCreditScoring},
          .valueCodes = {ReportElementS}}},
        {upTo(v5_4),
         {.id = otherReportElements, .networkCodes = {PresOtherReportElements}, .valueCodes = {ReportElementS}}},
        {always,
         {.id = transfer, .networkCodes = {PresTransfersCommercialCodeToTax}, .valueCodes = {ReportElementSTU},
          .rootConcept = u"hbst.transfer"}},
        {from(v6_0),
         {.id = fixedAssetRegister, .networkCodes = {PresNotesGaap}, .valueCodes = {ReportElementAV},
          .rootConcept = u"nt.reg"}},
        {upTo(v6_1),
         {.id = supplementaryBalanceSheets, .networkCodes = {PresTransfersCommercialCodeToTax},
          .valueCodes = {ReportElementSEF}, .rootConcept = u"hbst.specialPartner_SupplementBalanceSheet"}},
        {always,
         {.id = balanceSheet, .networkCodes = {PresBalanceSheet}, .valueCodes = {ReportElementB, ReportElementEB},
          .kind = plainItems, .calculationNetworkCodes = {CalcBalanceSheet}}},
        {always,
         {.id = incomeStatement, .networkCodes = {PresIncomeStatement}, .valueCodes = {ReportElementGuV},
          .kind = plainItems, .calculationNetworkCodes = {CalcIncomeStatement}}},
        {always,
         {.id = fixedAssetsNet, .networkCodes = {PresNotesGaap}, .valueCodes = {ReportElementNA},
          .hypercube = u"cube_.nt.ass.net"}},
        {always,
         {.id = fixedAssetsGross, .networkCodes = {PresNotesGaap}, .valueCodes = {ReportElementBAL},
          .hypercube = u"cube_.nt.ass.gross"}},
        {always,
         {.id = fixedAssetsShort, .networkCodes = {PresNotesGaap}, .valueCodes = {ReportElementBAK},
          .hypercube = u"cube_.nt.ass.gross_short"}},
        {from(v5_4),
         {.id = cashFlowStatement, .networkCodes = {PresCashFlowStatement}, .valueCodes = {ReportElementCFS}}},
        {from(v5_4),
         {.id = changesOfEquityStatement, .networkCodes = {PresChangesEquityStatement},
          .valueCodes = {ReportElementEKE}}},
        {from(v6_2),
         {.id = businessAssetsComparison, .networkCodes = {PresTransfersTaxAssets}, .valueCodes = {ReportElementBVV},
          .kind = allItems}},
    };
    // clang-format on
}

} // namespace

// Goes through the catalogue once and fills two tables by different tests: the announcing values
// by version alone, the sections by entry point and version. Both must be set before. The
// undefined version compares as the latest, so it takes the `from` rows and none of the `upTo`
// rows.
void TaxonomyInfo::fillReportElements() {
    // The list is a temporary that lives until the loop ends, so its infos may be moved out. The
    // values must be copied first, because the move leaves `info` in an unspecified state. For fi,
    // no row gives `appropriationOfProfits`, yet `ReportElementEV` is among the values, since that
    // row holds for all versions.
    for (auto& [scope, info] : listReportElements(*this)) {
        // A value exists in its version even for the modules that have no section for it.
        if (scope.coversVersion(m_version))
            m_reportElementCodes.insert(info.valueCodes.begin(), info.valueCodes.end());
        // `try_emplace` changes neither the table nor `info` if the id is already there, and so
        // the first row wins. For fi in 5.3, `notes` comes from the `banks & upTo(v5_3)` row with
        // its two networks, and the general `upTo(v5_4)` row further down is passed over. A
        // special row must therefore stand above the general one for the same id.
        if (scope.covers(m_entryPoint, m_version))
            m_reportElementInfos.try_emplace(info.id, std::move(info));
    }
    // `NoConcept` only marks rows that no value announces. The `microEntities` row has no version
    // limit and puts it in for every version, so it is taken out once all rows are done.
    m_reportElementCodes.erase(NoConcept);

    // The undefined version compares greater than 5.3, so a date of no known version leaves this
    // table empty too. The infos are copied and stay in the main table. `at` throws if an id is
    // missing, so this step must follow the loop, and both ids need a row for every entry point in
    // these versions, which their `always` rows provide.
    if (m_version <= v5_3)
        for (const ReportElementId id : {taxableIncomeOfPartnerships, taxableIncomeInSpecialCases})
            m_legalRestrictionInfos.emplace(id, m_reportElementInfos.at(id));
}

// Writes the concept names out instead of looking them up, so the concept tables are not needed
// here, but the entry point and version are, for `active`. All the names begin with
// "hbst.transfer", the `rootConcept` of the `transfer` section.
void TaxonomyInfo::fillTransferRecords() {
    // The list has the same four records for every filing. For fi, the first is still present,
    // with `active` false. As `tradeAndIndustry` has no version limit, the entry point alone
    // decides that. Only assets and equity and liabilities name a concept for the previous period;
    // the other two leave that field at its default.
    m_transferRecords = {
        {.code = TransferKind::appropriationOfProfits,
         .rootConcept = u"hbst.transfer.netProfitUseRecogInTheIncomeStatement",
         .labelConcept = u"hbst.transfer.netProfitUseRecogInTheIncomeStatement.position",
         .actualPeriodConcept = u"hbst.transfer.netProfitUseRecogInTheIncomeStatement.changeValueActualPeriod",
         .active = tradeAndIndustry.covers(m_entryPoint, m_version)},
        {.code = TransferKind::assets,
         .rootConcept = u"hbst.transfer.bsAss",
         .labelConcept = u"hbst.transfer.bsAss.name",
         .actualPeriodConcept = u"hbst.transfer.bsAss.changeValueActualPeriod",
         .previousPeriodConcept = u"hbst.transfer.bsAss.changeValuePreviousPeriod"},
        {.code = TransferKind::equityAndLiabilities,
         .rootConcept = u"hbst.transfer.bsEqLiab",
         .labelConcept = u"hbst.transfer.bsEqLiab.name",
         .actualPeriodConcept = u"hbst.transfer.bsEqLiab.changeValueActualPeriod",
         .previousPeriodConcept = u"hbst.transfer.bsEqLiab.changeValuePreviousPeriod"},
        {.code = TransferKind::netIncome,
         .rootConcept = u"hbst.transfer.isChangeNetIncome",
         .labelConcept = u"hbst.transfer.isChangeNetIncome.name",
         .actualPeriodConcept = u"hbst.transfer.isChangeNetIncome.changeValueActualPeriod"},
    };
}

} // namespace tarmeko_7_43
