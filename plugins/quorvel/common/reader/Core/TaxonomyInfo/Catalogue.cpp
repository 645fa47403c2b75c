// What the codes stand for. Of the rows for a code, the first that covers the filing wins; so the rows of single
// modules stand before the general ones.

#include "reader/Core/TaxonomyInfo/Scope.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/StandardUris.h"

#include <ranges>

namespace tarmeko_7_43 {
namespace {

using namespace scopes;
using namespace versions;
using enum Module;
using enum ConceptCode;
using enum DimensionCode;
using enum ConceptGroupCode;
using enum NetworkCode;

// `fillConcepts` walks a table of these rows from the top and enters a code only if it is still
// absent, so the position of a row decides between two that cover the same filing. With a filing
// that `banks` covers, `BalanceSheet` meets the `fi` row first and becomes `bsBanks`; the later
// `gaap` row with `bs` then changes nothing. Moved above the module rows, the general row would
// win for them all.
template <class Code>
struct NameRow {
    // A code may head several rows, and two codes may share a name. `BalanceSheet` follows the
    // statement module, while `BalanceSheetGaap` has a single row and so stays at `bs` for banks,
    // insurers and payment institutions too. Use the second kind where the base concept is meant
    // whatever the module.
    Code code;
    // A `none` row works by taking the code's place: it makes an entry with an empty local name,
    // which keeps the later `gaap` row out. For `Equity` in the financial sector this blocks
    // `bs.eqLiab.equity`. Such a row must therefore stand above the general row of its code.
    Module module; ///< `none` says that the concept does not exist for these filings.
    // The name without a namespace, which `fillConcepts` adds from `module`. It views a string
    // literal, so the text lasts for the whole run.
    std::u16string_view localName;
    // Left out in most general rows, which then get a default `Scope`. Rows of one code may divide
    // the versions among them: banks have `allBanks` up to v5_4 and `allBanksTanIntan` from v6_0.
    // Where no row covers the filing, the code gets no entry at all, as with
    // `FixedAssetsAllPrevPeriod` at v6_0, whose rows all begin at v6_1.
    Scope scope;
};

// clang-format off
constexpr NameRow<ConceptCode> concepts[] = {
    {ReportElementGuV, gcd, u"genInfo.report.id.reportElement.reportElements.GuVMicroBilG", microEntities},
    {CollItemChangeProfitHbst, gaap, u"ismi.netIncome.collItemChangeProfitHbst", microEntities},

    {FixedAssetsAll, fi, u"allBanks", banks & upTo(v5_4)},
    {FixedAssetsAll, fi, u"allBanksTanIntan", banks & from(v6_0)},
    {FixedAssetsAllPrevPeriod, fi, u"allBanks_Prev_periodTanIntan", banks & from(v6_1)},
    {FixedAssetsGrossCostBeginning, fi, u"grossCostBanksTanIntan.beginning", banks & from(v6_1)},
    {FixedAssetsAccDeprBeginning, fi, u"accDeprBanksTanIntan.beginning", banks & from(v6_1)},
    {FixedAssetsHypercube, fi, u"cubeBanks.nt.ass.gross", banks & only(v5_4)},
    {FixedAssetsHypercube, fi, u"cubeBanksTanIntan.nt.ass.gross", banks & from(v6_0)},
    {BalanceSheet, fi, u"bsBanks", banks},
    {BalanceSheetAssets, fi, u"bsBanks.assHeader", banks},
    {BalanceSheetEquityLiabilities, fi, u"bsBanks.eqLiabHeader", banks},
    {IncomeStatementGainLoss, fi, u"isBanks.gainLoss", banks},
    {CollItemChangeProfitHbst, fi, u"isBanks.netIncome.collItemChangeProfitHbst", banks},

    {BalanceSheet, ins, u"bsIns", insurers},
    {BalanceSheetAssets, ins, u"bsIns.ass", insurers},
    {BalanceSheetEquityLiabilities, ins, u"bsIns.eqLiab", insurers},
    {IncomeStatementGainLoss, ins, u"isIns.gainLoss", insurers},
    {CollItemChangeProfitHbst, ins, u"isIns.nonTechnicalAccount.collItemChangeProfitHbst", insurers},

    {FixedAssetsAll, pi, u"allPITanIntan", paymentInstitutions & from(v6_0)},
    {FixedAssetsAllPrevPeriod, pi, u"allPI_Prev_periodTanIntan", paymentInstitutions & from(v6_1)},
    {FixedAssetsGrossCostBeginning, pi, u"grossCostPITanIntan.beginning", paymentInstitutions & from(v6_1)},
    {FixedAssetsAccDeprBeginning, pi, u"accDeprPITanIntan.beginning", paymentInstitutions & from(v6_1)},
    {FixedAssetsHypercube, pi, u"cubePITanIntan.nt.ass.gross", paymentInstitutions & from(v6_0)},
    {BalanceSheet, pi, u"bsPi", paymentInstitutions},
    {BalanceSheetAssets, pi, u"bsPi.ass.Header", paymentInstitutions},
    {BalanceSheetEquityLiabilities, pi, u"bsPi.eqLiabHeader", paymentInstitutions},
    {IncomeStatementGainLoss, pi, u"isPi.gainLoss", paymentInstitutions},
    {CollItemChangeProfitHbst, pi, u"isPi.netIncome.colItemChangeProfitHbst", paymentInstitutions},

    {AssDeficitNotCoveredByCapital, none, {}, financialSector},
    {AssDeficitPrivateAccountSP, none, {}, financialSector},
    {Equity, none, {}, financialSector},
    {EquityNetIncomeTaxBalanceGenerally, none, {}, financialSector},
    {EquitySubscribed, none, {}, financialSector},
    {EquitySubscribedPrivateAccountSP, none, {}, financialSector},

    {AccountingStandard, gcd, u"genInfo.report.id.accountingStandard"},
    {AccountingStandardAO, gcd, u"genInfo.report.id.accountingStandard.accountingStandard.AO"},
    {AccountingStandardHGBM, gcd, u"genInfo.report.id.accountingStandard.accountingStandard.HGBM"},
    {AccountingStandardHAOE, gcd, u"genInfo.report.id.accountingStandard.accountingStandard.HAOE"},
    {ReportElement, gcd, u"genInfo.report.id.reportElement"},
    {ReportElementKKE, gcd, u"genInfo.report.id.reportElement.reportElements.KKE"},
    {ReportElementS, gcd, u"genInfo.report.id.reportElement.reportElements.S"},
    {ReportElementKS, gcd, u"genInfo.report.id.reportElement.reportElements.KS"},
    {ReportElementSEF, gcd, u"genInfo.report.id.reportElement.reportElements.SEF"},
    {ReportElementSGE, gcd, u"genInfo.report.id.reportElement.reportElements.SGE"},
    {ReportElementSGEB, gcd, u"genInfo.report.id.reportElement.reportElements.SGEB"},
    {ReportElementSGEP, gcd, u"genInfo.report.id.reportElement.reportElements.SGEP"},
    {ReportElementBGWG, gcd, u"genInfo.report.id.reportElement.reportElements.BGWG"},
    {ReportElementH, gcd, u"genInfo.report.id.reportElement.reportElements.H"},
    {ReportElementSTU, gcd, u"genInfo.report.id.reportElement.reportElements.STU"},
    {ReportElementB, gcd, u"genInfo.report.id.reportElement.reportElements.B"},
    {ReportElementEB, gcd, u"genInfo.report.id.reportElement.reportElements.EB"},
    {ReportElementGuV, gcd, u"genInfo.report.id.reportElement.reportElements.GuV"},
    {ReportElementEV, gcd, u"genInfo.report.id.reportElement.reportElements.EV"},
    {ReportElementL, gcd, u"genInfo.report.id.reportElement.reportElements.L"},
    {ReportElementSA, gcd, u"genInfo.report.id.reportElement.reportElements.SA"},
    {ReportElementNA, gcd, u"genInfo.report.id.reportElement.reportElements.NA"},
    {ReportElementBAL, gcd, u"genInfo.report.id.reportElement.reportElements.BAL"},
    {ReportElementBAK, gcd, u"genInfo.report.id.reportElement.reportElements.BAK"},
    {ReportElementCFS, gcd, u"genInfo.report.id.reportElement.reportElements.CFS"},
    {ReportElementEKE, gcd, u"genInfo.report.id.reportElement.reportElements.EKE"},
    {ReportElementAV, gcd, u"genInfo.report.id.reportElement.reportElements.AV"},
    {ReportElementBVV, gcd, u"genInfo.report.id.reportElement.reportElements.BVV"},
    {BalSheetClosingDate, gcd, u"genInfo.report.period.balSheetClosingDate"},
    {BalSheetClosingDatePreviousYear, gcd, u"genInfo.report.period.balSheetClosingDatePreviousYear"},
    {FiscalYearBegin, gcd, u"genInfo.report.period.fiscalYearBegin"},
    {FiscalPreviousYearBegin, gcd, u"genInfo.report.period.fiscalPreviousYearBegin"},
    {FiscalYearEnd, gcd, u"genInfo.report.period.fiscalYearEnd"},
    {FiscalPreviousYearEnd, gcd, u"genInfo.report.period.fiscalPreviousYearEnd"},
    {IncomeStatementFormat, gcd, u"genInfo.report.id.incomeStatementFormat"},
    {LegalStatus, gcd, u"genInfo.company.id.legalStatus"},
    {LegalStatusASG, gcd, u"genInfo.company.id.legalStatus.legalStatus.ASG"},
    {ReportStatus, gcd, u"genInfo.report.id.reportStatus"},
    {ReportStatusE, gcd, u"genInfo.report.id.reportStatus.reportStatus.E"},
    {ReportStatusV, gcd, u"genInfo.report.id.reportStatus.reportStatus.V"},
    {Shareholder, gcd, u"genInfo.company.id.shareholder"},
    {ShareholderId, gcd, u"genInfo.company.id.shareholder.id"},
    {ShareholderGroup, gcd, u"genInfo.company.id.shareholder.group"},
    {ShareDivideKey, gcd, u"genInfo.company.id.shareholder.ShareDivideKey"},
    {ShareDivideKeyDenominator, gcd, u"genInfo.company.id.shareholder.ShareDivideKey.denominator"},
    {ShareDivideKeyNumerator, gcd, u"genInfo.company.id.shareholder.ShareDivideKey.numerator"},
    {SpecialAccountingStandard, gcd, u"genInfo.report.id.specialAccountingStandard"},
    {SpecialAccountingStandardK, gcd, u"genInfo.report.id.specialAccountingStandard.K"},
    {SpecialAccountingStandardRKV, gcd, u"genInfo.report.id.specialAccountingStandard.RKV"},
    {SpecialAccountingStandardRVV, gcd, u"genInfo.report.id.specialAccountingStandard.RVV"},
    {SpecialAccountingStandardRZV, gcd, u"genInfo.report.id.specialAccountingStandard.RZV"},
    {SpecialAccountingStandardPBV, gcd, u"genInfo.report.id.specialAccountingStandard.PBV"},
    {SpecialAccountingStandardKHBV, gcd, u"genInfo.report.id.specialAccountingStandard.KHBV"},
    {SpecialAccountingStandardEBV, gcd, u"genInfo.report.id.specialAccountingStandard.EBV"},
    {SpecialAccountingStandardVUV, gcd, u"genInfo.report.id.specialAccountingStandard.VUV"},
    {SpecialAccountingStandardWUV, gcd, u"genInfo.report.id.specialAccountingStandard.WUV"},
    {SpecialAccountingStandardLUF, gcd, u"genInfo.report.id.specialAccountingStandard.LUF"},
    {StatementType, gcd, u"genInfo.report.id.statementType"},
    {StatementTypeAB, gcd, u"genInfo.report.id.statementType.statementType.AB"},
    {StatementTypeE, gcd, u"genInfo.report.id.statementType.statementType.E"},
    {StatementTypeEB, gcd, u"genInfo.report.id.statementType.statementType.EB"},
    {StatementTypeLSB, gcd, u"genInfo.report.id.statementType.statementType.LSB"},
    {StatementTypeUBandE, gcd, u"genInfo.report.id.statementType.statementType.UBandE"},
    {StatementTypeTax, gcd, u"genInfo.report.id.statementType.tax"},
    {StatementTypeTaxEB, gcd, u"genInfo.report.id.statementType.tax.statementTypeTax.EB"},
    {StatementTypeTaxSB, gcd, u"genInfo.report.id.statementType.tax.statementTypeTax.SB"},
    {TransmissionOptionSpecialCaseProfitDetermination, gcd, u"genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination"},
    {KindOfFinancialInstitution, gcd, u"genInfo.report.id.kindOfFinancialInstitution"},
    {FixedAssetsAll, gaap, u"all"},
    {FixedAssetsAllPrevPeriod, gaap, u"all_Prev_period", from(v6_1)},
    {FixedAssetsGrossCostBeginning, gaap, u"grossCost.beginning", from(v6_1)},
    {FixedAssetsAccDeprBeginning, gaap, u"accDepr.beginning", from(v6_1)},
    {BalanceSheet, gaap, u"bs"},
    {BalanceSheetGaap, gaap, u"bs"},
    {BalanceSheetAssets, gaap, u"bs.ass"},
    {BalanceSheetAssetsGaap, gaap, u"bs.ass"},
    {AssDeficitNotCoveredByCapital, gaap, u"bs.ass.deficitNotCoveredByCapital"},
    {AssDeficitLossLimitedLiablePartnersNetIncome, gaap, u"bs.ass.deficitNotCoveredByCapital.lossLimitedLiablePartnerS.netIncome"},
    {AssDeficitLossUnlimitedLiablePartnersNetIncome, gaap, u"bs.ass.deficitNotCoveredByCapital.lossUnlimitedLiablePartnerS.netIncome"},
    {AssDeficitPrivateAccountSP, gaap, u"bs.ass.deficitNotCoveredByCapital.privateAccountSP"},
    {AssDeficitPrivateAccountSPNetIncome, gaap, u"bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome"},
    {BalanceSheetEquityLiabilities, gaap, u"bs.eqLiab"},
    {BalanceSheetEquityLiabilitiesGaap, gaap, u"bs.eqLiab"},
    {EquityDeficitNotCoveredByCapital, gaap, u"bs.eqLiab.equity.deficitNotCoveredByCapital"},
    {Equity, gaap, u"bs.eqLiab.equity"},
    {EquityNetIncome, gaap, u"bs.eqLiab.equity.netIncome"},
    {EquityNetIncomeTaxBalanceGenerally, gaap, u"bs.eqLiab.equity.netIncome.taxBalanceGenerally"},
    {EquitySubscribed, gaap, u"bs.eqLiab.equity.subscribed"},
    {EquitySubscribedLimitedLiablePartnersNetIncome, gaap, u"bs.eqLiab.equity.subscribed.limitedLiablePartners.netIncome"},
    {EquitySubscribedPrivateAccountSP, gaap, u"bs.eqLiab.equity.subscribed.privateAccountSP"},
    {EquitySubscribedPrivateAccountSPNetIncome, gaap, u"bs.eqLiab.equity.subscribed.privateAccountSP.netIncome"},
    {EquitySubscribedUnlimitedLiablePartnersNetIncome, gaap, u"bs.eqLiab.equity.subscribed.unlimitedLiablePartners.netIncome"},
    {AccountBalances, gaap, u"detailedInformation.accountBalances"},
    {TransferRoot, gaap, u"hbst.transfer"},
    {IncomeStatement, gaap, u"is"},
    {CollItemChangeProfitHbst, gaap, u"is.netIncome.collItemChangeProfitHbst"},
    {KKELimitedPartners, gaap, u"table.kke.allKindsOfEquityAccounts.limitedPartners"},
    {KKEUnlimitedPartners, gaap, u"table.kke.allKindsOfEquityAccounts.unlimitedPartners"},
    {SpecCaseIncomeStatementValueOfItem, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem"},
    {SpecCaseBalanceSheetValueOfItem, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem"},
    {FixedAssetsHypercube, gaap, u"cube_.nt.ass.gross"},
    {FixedAssetsHypercubeGaap, gaap, u"cube_.nt.ass.gross"},
    {FixedAssetsHypercubeShort, gaap, u"cube_.nt.ass.gross_short"},
    {FixedAssetsHypercubeNet, gaap, u"cube_.nt.ass.net"},
    {EquityAccountsHypercube, gaap, u"cube.equityAccounts"},
    {SpecCaseBalanceSheetTable, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.table"},
    {SpecCaseIncomeStatementTable, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.table"},
    {DimTaxBal, gaap, u"dim_taxBal"},
    {DimComBal, gaap, u"dim_comBal"},
    {DimDiffComToTaxBal, gaap, u"dim_diffComToTaxBal"},
    {KKEAllKindsOfEquityAccounts, gaap, u"table.kke.allKindsOfEquityAccounts"},
    {KKESumYearEnd, gaap, u"table.kke.sumEquityAccounts.sumYearEnd"},
    {SpecCaseTaxableIncome, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome"},
};

// The same first-match rule as in `concepts`, but the result goes into a map of its own. The `fi`
// and `gaap` rows of `DimChangesFixedAssets` both hold from v6_0, so only their order gives a bank
// `dim_changesBanksTanIntan.nt.ass`. Before v6_0 none of the rows for this code applies, and it
// has no entry.
constexpr NameRow<DimensionCode> dimensions[] = {
    {DimChangesFixedAssets, fi, u"dim_changesBanksTanIntan.nt.ass", banks & from(v6_0)},
    {DimChangesFixedAssets, pi, u"dim_changesPITanIntan.nt.ass", paymentInstitutions & from(v6_1)},

    {DimKindsOfEquityAccounts, gaap, u"dim_kindsOfEquityAccounts"},
    {DimBgAKey, gaap, u"dim_BgAKey"},
    {SpecCaseBalanceSheetTableItem, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.table.item"},
    {SpecCaseIncomeStatementTableItem, gaap, u"DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.table.item"},
    {DimChangesFixedAssets, gaap, u"dim_changes.nt.ass.gross", from(v6_0)},
    {DimPartnerKey, gaap, u"dim_partnerKey"},
    {DimTaxTrans, gaap, u"dim_taxTrans"},
};
// clang-format on

/// Unlike elsewhere, all rows of a group that hold for the version count.
struct GroupRow {
    // Rows with the same code add to one group, so a group whose names have different beginnings
    // is spread over several rows. A group without a row for the version gets no entry, not an
    // empty one.
    ConceptGroupCode code;
    // Only the version is tested here, not the entry point, so a group is the same for all
    // statement modules. When names change between versions, the ranges of the old and new rows
    // must not overlap, or the group would hold both sets.
    VersionRange range;
    // Gives the namespace for all the members of the row; names from two modules need two rows.
    Module module;
    // Joined to each member as it stands, without a separator, so it has to bring its own final
    // dot.
    std::u16string_view prefix;
    // Exactly one blank may stand between two ends and none at either edge: the split yields an
    // empty piece for each surplus blank, which would enter the bare prefix as a name. Where a
    // list runs over two literals, the first must end in a blank, or `SE` and `SJPR` would fuse
    // into `SESJPR`.
    std::u16string_view members; ///< The ends of the local names, separated by blanks.
};

// The doubled `legalStatus` belongs to the names. With the end `ASG` this gives
// `genInfo.company.id.legalStatus.legalStatus.ASG`, the same concept that `LegalStatusASG` names
// in `concepts`.
constexpr std::u16string_view legalStatus = u"genInfo.company.id.legalStatus.legalStatus.";
// The ends that follow this prefix change with v6_2: one name for each kind of partner up to v6_1,
// four from then on. Hence both partner codes have two rows.
constexpr std::u16string_view partnerGroup = u"genInfo.company.id.shareholder.group.";

// The order of these rows has no effect on which names a group gets. The groups are not disjoint:
// `ASG` counts among sole traders, corporations and partnerships up to v5_3, so membership in one
// group does not rule out another. `AccountBalanceConcepts` needs two rows because its prefixes
// differ; together they give five names, `detailedInformation.accountBalances` and the four below
// `detailedInformation.accountbalances.`.
constexpr GroupRow groups[] = {
    {LegalStatusGroupSoleTraders, upTo(v5_3), gcd, legalStatus,
     u"ASG EU EUF EUN EUNasHGT EUNotherThanHGT FB LFW Other.EUN soSB MUKapG MUnP MUPersG"},
    {LegalStatusGroupCorporations, upTo(v5_3), gcd, legalStatus,
     u"AG AOER ASG EG EV EWG GK GMBH HAJP KAOER KGAA KOG KOER KREDITG LANDWG NRV OEFSP OERREL OERVERS REIT RG SCE SE "
     u"SJPR ST UG VOER VVAG ZK Other.KOER MUKapG MUnP MUPersG"},
    {LegalStatusGroupCoEntrepreneurships, upTo(v5_4), gcd, legalStatus, u"MUKapG MUnP MUPersG"},
    {LegalStatusGroupCoEntrepreneurships, from(v6_0), gcd, legalStatus, u"MU"},
    {LegalStatusGroupPartnerships, upTo(v5_3), gcd, legalStatus,
     u"AGKG AGOHG ASG EWI GBR GKG GOHG KG KGAA OHG PG soPG Other.MUN MUKapG MUnP MUPersG"},
    {AccountBalanceConcepts, always, gaap, u"detailedInformation.", u"accountBalances"},
    {AccountBalanceConcepts, always, gaap, u"detailedInformation.accountbalances.",
     u"positionName accountNumber accountDescription amount"},
    {LimitedPartnerGroups, upTo(v6_1), gcd, partnerGroup, u"limitedPartner"},
    {LimitedPartnerGroups, from(v6_2), gcd, partnerGroup,
     u"limPartner limPartnerOther limPartnerTrustee trusteeForLimPartner"},
    {UnlimitedPartnerGroups, upTo(v6_1), gcd, partnerGroup, u"unlimitedPartner"},
    {UnlimitedPartnerGroups, from(v6_2), gcd, partnerGroup,
     u"genPartnerPersLiableOHG genPartnerFullyLiable genPartnerOther genPartnerTrustee"},
};

// A pattern for the calculation rows of `networks`. The link role is left empty here, because it
// is what tells these networks apart; `makeNetworkId` sets it in a copy.
constexpr NetworkId calculation{ns::link, u"calculationLink", {}, ns::link, u"calculationArc", arcroles::summationItem};
// Shared by the presentation rows. `PresAnyRole` takes it without a module, so the role of that id
// remains empty, whereas the other rows put in the role of one report part.
constexpr NetworkId presentation{ns::link, u"presentationLink", {},
                                 ns::link, u"presentationArc",  arcroles::parentChild};
// Unlike the two patterns above, this one already carries its link role, the standard one. Its row
// in `networks` names no module, and `makeNetworkId` then keeps the role given here.
constexpr NetworkId reference{ns::link, u"referenceLink", roles::link,
                              ns::link, u"referenceArc",  arcroles::conceptReference};

// As with `NameRow`, the first row that covers the filing settles the code, so the rows for micro
// entities, banks, insurers and payment institutions must precede the general ones. The role is
// kept as a module and a last part, since `makeRoleAddress` puts the full address together only at
// run time.
struct NetworkRow {
    // `PresNotes` and `PresNotesGaap` show the two kinds of code: for an insurer the first leads
    // to the role of `ins`, the second still to that of `gaap`.
    NetworkCode code;
    // Refers to one of the three constants above, which live as long as the table. It is shared by
    // many rows, so a role must be set in a copy and not through this reference.
    const NetworkId& pattern;
    // This `none` differs from the one in `NameRow`: the network does exist, and merely has no
    // role of a module.
    Module module = none; ///< Whose role narrows the pattern; `none` leaves it as it is.
    // The last part of the address. `gaap` with `notes` gives the taxonomy base followed by
    // `de-gaap-ci/role/notes`. No date enters into it, which is why one list of addresses can
    // serve every version.
    std::u16string_view role;
    // A code without a row for the module falls through to the general row: an insurer's
    // `CalcNotes` has no `ins` row and so takes the `gaap` role, while its `PresNotes` has one.
    Scope scope;
};

// clang-format off
constexpr NetworkRow networks[] = {
    {CalcIncomeStatement, calculation, gaap, u"incomeStatementMicroBilG", microEntities},
    {PresIncomeStatement, presentation, gaap, u"incomeStatementMicroBilG", microEntities},

    {CalcBalanceSheet, calculation, fi, u"balanceSheet", banks},
    {CalcIncomeStatement, calculation, fi, u"incomeStatementStf", banks},
    {CalcNotes, calculation, fi, u"notes", banks & from(v5_4)},
    {PresNotes, presentation, fi, u"notes", banks},
    {PresBalanceSheet, presentation, fi, u"balanceSheet", banks},
    {PresIncomeStatement, presentation, fi, u"incomeStatementStf", banks},

    {CalcBalanceSheet, calculation, ins, u"balanceSheet", insurers},
    {CalcIncomeStatement, calculation, ins, u"incomeStatement", insurers},
    {PresManagementReport, presentation, ins, u"managementReport", insurers},
    {PresNotes, presentation, ins, u"notes", insurers},
    {PresBalanceSheet, presentation, ins, u"balanceSheet", insurers},
    {PresIncomeStatement, presentation, ins, u"incomeStatement", insurers},

    {CalcBalanceSheet, calculation, pi, u"balanceSheet", paymentInstitutions},
    {CalcIncomeStatement, calculation, pi, u"incomeStatementStf", paymentInstitutions},
    {CalcNotes, calculation, pi, u"notes", paymentInstitutions & from(v6_0)},
    {PresNotes, presentation, pi, u"notes", paymentInstitutions},
    {PresBalanceSheet, presentation, pi, u"balanceSheet", paymentInstitutions},
    {PresIncomeStatement, presentation, pi, u"incomeStatementStf", paymentInstitutions},

    {ReferenceNetwork, reference},
    {PresAnyRole, presentation},
    {CalcBalanceSheet, calculation, gaap, u"balanceSheet"},
    {CalcIncomeStatement, calculation, gaap, u"incomeStatement"},
    {CalcAppropriationProfits, calculation, gaap, u"appropriationProfits"},
    {CalcChangesEquityAccounts, calculation, gaap, u"changesEquityAccounts"},
    {CalcNotes, calculation, gaap, u"notes"},
    {CalcDeterminationOfTaxableIncome, calculation, gaap, u"determinationOfTaxableIncome"},
    {CalcDeterminationOfTaxableIncomeBusinessPartnership, calculation, gaap, u"determinationOfTaxableIncomeBusinessPartnership"},
    {PresAdjustmentOfIncome, presentation, gaap, u"adjustmentOfIncome"},
    {PresAppropriationProfits, presentation, gaap, u"appropriationProfits"},
    {PresChangesEquityAccounts, presentation, gaap, u"changesEquityAccounts"},
    {PresAddInfoCreditScoring, presentation, gaap, u"addInfoCreditScoring"},
    {PresDetailedInformation, presentation, gaap, u"detailedInformation"},
    {PresDeterminationOfTaxableIncome, presentation, gaap, u"determinationOfTaxableIncome"},
    {PresDeterminationOfTaxableIncomeBusinessPartnership, presentation, gaap, u"determinationOfTaxableIncomeBusinessPartnership"},
    {PresDeterminationOfTaxableIncomeSpecialCases, presentation, gaap, u"determinationOfTaxableIncomeSpecialCases"},
    {PresManagementReport, presentation, gaap, u"managementReport"},
    {PresNotes, presentation, gaap, u"notes"},
    {PresNotesBelowBalanceSheet, presentation, gaap, u"notesBelowBalanceSheet"},
    {PresNotesGaap, presentation, gaap, u"notes"},
    {PresOtherReportElements, presentation, gaap, u"OtherReportElements"},
    {PresTransfersCommercialCodeToTax, presentation, gaap, u"transfersCommercialCodeToTax"},
    {PresBalanceSheet, presentation, gaap, u"balanceSheet"},
    {PresIncomeStatement, presentation, gaap, u"incomeStatement"},
    {PresCashFlowStatement, presentation, gaap, u"cashFlowStatementDRS21"},
    {PresChangesEquityStatement, presentation, gaap, u"changesEquityStatement"},
    {PresTransfersTaxAssets, presentation, gaap, u"transfersTaxAssets"},
};
// clang-format on

NetworkId makeNetworkId(std::size_t index) {
    // An id only views its role, and outlives the info that it was copied from.
    static const std::vector<std::u16string> linkRoles = [] {
        // Holds one address for each row, in the order of `networks`, so that one index serves
        // both. No view is taken until the list is complete; growing it later could move short
        // strings, whose characters lie inside the string object, and leave views dangling.
        std::vector<std::u16string> addresses;
        // Rows without a module must add an element as well, namely the role of their pattern.
        // Skipping them would shift the addresses of all later rows to the wrong network.
        for (const NetworkRow& row : networks)
            addresses.push_back(row.module == none ? std::u16string(row.pattern.getLinkRole())
                                                   : makeRoleAddress(row.module, row.role));
        // The result initializes the static list on the first call, once even if several threads
        // arrive together. After that it is const, so the ids can go on viewing its strings.
        return addresses;
    }();

    // A copy, because the pattern is a constant shared with other rows.
    NetworkId id = networks[index].pattern;
    // Must be given the string in the static list: a view of a local string would dangle on
    // return. Rows without a module need no special case, as they get back the text that their
    // pattern already had.
    id.setLinkRole(linkRoles[index]);
    return id;
}

} // namespace

// Tests each row against `m_entryPoint` and `m_version`, so both must be set before the call, as
// must whatever `getModuleNamespace` relies on.
void TaxonomyInfo::fillConcepts() {
    // Generic because the two tables have different code types and fill different maps, while the
    // rule for choosing a row has to be the same.
    const auto fill = [this](auto& names, const auto& rows) {
        // Runs in table order, and `try_emplace` leaves an existing entry alone; together they
        // make the first covering row win. Assigning with `operator[]` instead would let the last
        // one win, giving banks `bs` in place of `bsBanks`. It also means that entries left from
        // an earlier call would not be replaced.
        for (const auto& row : rows)
            if (row.scope.covers(m_entryPoint, m_version))
                names.try_emplace(row.code, getModuleNamespace(row.module), row.localName);
    };
    // Concepts and dimensions are kept apart, since `ConceptCode` and `DimensionCode` are separate
    // enums with maps of their own.
    fill(m_conceptNames, concepts);
    fill(m_dimensionConcepts, dimensions);
}

// Collects names instead of choosing one: `operator[]` creates the group at its first row that
// holds, and later rows add to it. Depends on `m_version` but not on `m_entryPoint`, apart from
// what `getModuleNamespace` may need.
void TaxonomyInfo::fillConceptGroups() {
    // Each piece of the split is a range within the literal, not a string, so the full name is
    // built by appending its characters to a copy of the prefix. For `LimitedPartnerGroups` at
    // v6_2 this makes four names, beginning with
    // `genInfo.company.id.shareholder.group.limPartner`.
    for (const GroupRow& row : groups)
        if (row.range.contains(m_version))
            for (const auto member : std::views::split(row.members, u' '))
                m_conceptGroups[row.code].emplace(getModuleNamespace(row.module),
                                                  std::u16string(row.prefix).append(member.begin(), member.end()));
}

// Follows the same first-match rule as `fillConcepts`, and likewise needs the entry point and
// version beforehand.
void TaxonomyInfo::fillNetworks() {
    // Counts by index because `makeNetworkId` uses the position to find both the row and its
    // address. The id is built before `try_emplace` looks for the code, so for a general row that
    // comes too late it is made and dropped.
    for (std::size_t index = 0; index < std::size(networks); ++index)
        if (networks[index].scope.covers(m_entryPoint, m_version))
            m_networkIds.try_emplace(networks[index].code, makeNetworkId(index));
}

} // namespace tarmeko_7_43
