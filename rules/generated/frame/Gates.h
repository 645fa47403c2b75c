#pragma once

#include "rules/generated/frame/Words.h"

// The fields and the conditions by which many rules decide whether they apply to a filing.
namespace vexo_bilanz_13 {

// ---- The scheme of the statements ----------------------------------------------------------------------------------

inline constexpr Field branch = "gcd:genInfo.report.id.specialAccountingStandard.mappedTo.branch";

inline constexpr Gate generalScheme{[] { return oneOf(branch, {"Keine", "Sonstige"}); }};
inline constexpr Gate bank{[] { return is(branch, "Banken"); }};
inline constexpr Gate insurer{[] { return is(branch, "Versicherungen"); }};
inline constexpr Gate paymentInstitution{[] { return is(branch, "Zahlungsinstitute"); }};

/// The filing uses the taxonomy for micro entities.
inline constexpr Field microBilG = "gaap:microBilG";

inline constexpr Gate microEntity{[] { return filled(microBilG); }};
inline constexpr Gate noMicroEntity{[] { return empty(microBilG); }};

inline constexpr Field accountingStandard = "gcd:genInfo.report.id.accountingStandard";

/// A commercial balance sheet with a reconciliation to the tax values.
inline constexpr Gate withReconciliation{[] { return is(accountingStandard, "accountingStandard.HGBM"); }};

inline constexpr Field endsWithBalanceProfit = "gcd:genInfo.report.id.incomeStatementendswithBalProfit";

inline constexpr Gate showsBalanceProfit{[] { return is(endsWithBalanceProfit, "true"); }};
inline constexpr Gate showsNetIncome{[] { return isNot(endsWithBalanceProfit, "true"); }};

// ---- The legal form ------------------------------------------------------------------------------------------------

inline constexpr Field legalStatus = "gcd:genInfo.company.id.legalStatus";

/// The kinds of which the legal form is: sole proprietor, partnership, corporation. A form can be of several kinds,
/// or of none, so gates that look alike are not alike.
inline constexpr Field typeEU = "gcd:genInfo.company.id.legalStatusTypeEU";
inline constexpr Field typePG = "gcd:genInfo.company.id.legalStatusTypePG";
inline constexpr Field typeKSt = "gcd:genInfo.company.id.legalStatusTypeKSt";

inline constexpr Gate onlyTypeEU{[] { return filled(typeEU) && empty(typeKSt) && empty(typePG); }};
inline constexpr Gate onlyTypePG{[] { return filled(typePG) && empty(typeEU) && empty(typeKSt); }};
inline constexpr Gate onlyTypeKSt{[] { return filled(typeKSt) && empty(typeEU) && empty(typePG); }};

inline constexpr Gate soleProprietor{[] { return filled(legalStatus) && onlyTypeEU; }};
inline constexpr Gate partnership{[] { return filled(legalStatus) && onlyTypePG; }};
inline constexpr Gate corporation{[] { return filled(legalStatus) && onlyTypeKSt; }};
inline constexpr Gate coEntrepreneur{[] { return is(legalStatus, "legalStatus.MU"); }};

/// A partnership that has to list its partners.
inline constexpr Gate listsItsPartners{[] {
    return filled(typePG) && noneOf(legalStatus, {"legalStatus.KGAA", "legalStatus.MU"});
}};

/// Income tax falls on the owners, who need a determination of the tax profit.
inline constexpr Gate taxedThroughItsOwners{
    [] { return (filled(typeEU) || filled(typePG)) && isNot(legalStatus, "legalStatus.KGAA"); }};

/// A partnership may opt to be taxed as a corporation (§ 1a KStG).
inline constexpr Field corporateTaxOption = "gcd:genInfo.company.id.optionKStGs1a";

inline constexpr Gate optsForCorporateTax{[] { return is(corporateTaxOption, "true"); }};

// ---- The kind of statement -----------------------------------------------------------------------------------------

inline constexpr Field statementType = "gcd:genInfo.report.id.statementType";

/// The opening balance sheet of a business or of its liquidation, which has no income statement.
inline constexpr std::string_view openingStatements[] = {"statementType.EB", "statementType.LAB"};

inline constexpr Field taxStatementType = "gcd:genInfo.report.id.statementType.tax";

/// The supplementary and the special balance sheet of one partner.
inline constexpr std::string_view partnerStatements[] = {"statementTypeTax.EB", "statementTypeTax.SB"};

inline constexpr Gate partnerStatement{[] { return oneOf(taxStatementType, partnerStatements); }};
inline constexpr Gate noPartnerStatement{[] { return emptyOrNoneOf(taxStatementType, partnerStatements); }};

/// The numbers of the company and, in the statement of one partner, those of the partnership (Gesamthand).
inline constexpr Field taxNumber = "gcd:genInfo.company.id.idNo.type.companyId.ST13";
inline constexpr Field taxOffice = "gcd:genInfo.company.id.idNo.type.companyId.BF4";
inline constexpr Field partnershipTaxNumber = "gcd:accordingTo_genInfo.company.id.idNo.type.companyId.ST13";
inline constexpr Field partnershipTaxOffice = "gcd:accordingTo_genInfo.company.id.idNo.type.companyId.BF4";

inline constexpr Field fiscalYearBegin = "gcd:genInfo.report.period.fiscalYearBegin";
inline constexpr Field closingDate = "gcd:genInfo.report.period.balSheetClosingDate";

/// The components that a report declares.
namespace element {
inline constexpr Field B = "gcd:genInfo.report.id.reportElement.reportElements.B";       ///< Balance sheet
inline constexpr Field EB = "gcd:genInfo.report.id.reportElement.reportElements.EB";     ///< Opening balance sheet
inline constexpr Field GuV = "gcd:genInfo.report.id.reportElement.reportElements.GuV";   ///< Income statement
inline constexpr Field BVV = "gcd:genInfo.report.id.reportElement.reportElements.BVV";   ///< Asset comparison
inline constexpr Field EV = "gcd:genInfo.report.id.reportElement.reportElements.EV";     ///< Use of the income
inline constexpr Field SGE = "gcd:genInfo.report.id.reportElement.reportElements.SGE";   ///< Tax profit
inline constexpr Field SGEP = "gcd:genInfo.report.id.reportElement.reportElements.SGEP"; ///< That of a partnership
inline constexpr Field BGWG = "gcd:genInfo.report.id.reportElement.reportElements.BGWG"; ///< Change of its method
inline constexpr Field BAL = "gcd:genInfo.report.id.reportElement.reportElements.BAL";   ///< Fixed-asset schedule
inline constexpr Field STU = "gcd:genInfo.report.id.reportElement.reportElements.STU";   ///< Tax reconciliation
inline constexpr Field GuVMicroBilG = "gcd:genInfo.report.id.reportElement.reportElements.GuVMicroBilG";
} // namespace element

// ---- Bodies with taxable business operations -----------------------------------------------------------------------

inline constexpr Field taxableBusiness = "gcd:genInfo.company.id.entityWithTaxablePurposeBusiness";

inline constexpr std::string_view bodiesWithOperations[] = {"entityWithTaxablePurposeBusiness.normal",
                                                            "entityWithTaxablePurposeBusiness.taxPrivileged",
                                                            "entityWithTaxablePurposeBusiness.publicLaw"};

inline constexpr std::string_view merchantVessels =
    "entityWithTaxablePurposeBusiness.merchantVesselsInInternationalTraffic";

/// The taxable income where no table shows it, and the text that says how it was determined.
inline constexpr Field operationsIncome = "gaap:DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome";
inline constexpr Field operationsDetermination =
    "gaap:DeterminationOfTaxableIncomeSpec.forProfitOrganization.determinationOfTaxableIncome";
inline constexpr Field vesselsIncome = "gaap:DeterminationOfTaxableIncomeSpec.merchantVessels.taxableIncome";
inline constexpr Field vesselsDetermination =
    "gaap:DeterminationOfTaxableIncomeSpec.merchantVessels.determinationOfTaxableIncome";

/// One row for each operation.
inline constexpr Field operationKey = "gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey";
inline constexpr Field operationBalanceSheet =
    "gaap:DetOfTaxIncSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueReported";
inline constexpr Field operationIncomeStatement =
    "gaap:DetOfTaxIncSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueReported";

/// How such a body files: its operations in a table or as bare adjustments, with or without statements of its own.
inline constexpr Field transmissionOption =
    "gcd:genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination";

namespace option {
inline constexpr std::string_view bodyAndTable =
    "transmissionOptionofCorpWithSpecialCaseProfitDetermination.umbrellaBodyTable";
inline constexpr std::string_view tableOnly =
    "transmissionOptionofCorpWithSpecialCaseProfitDetermination.taxablePurposeBusinessTable";
inline constexpr std::string_view bodyAndAdjustments =
    "transmissionOptionCorporateEntitySpecialCaseProfitDetermination.umbrellaBodyAdjustments";
inline constexpr std::string_view adjustmentsOnly =
    "transmissionOptionCorporateEntitySpecialCaseProfitDetermination.AdjustmentsWithoutUmbrellaBody";

inline constexpr std::string_view withTable[] = {bodyAndTable, tableOnly};
inline constexpr std::string_view withAdjustments[] = {bodyAndAdjustments, adjustmentsOnly};
inline constexpr std::string_view withoutBody[] = {tableOnly, adjustmentsOnly};
inline constexpr std::string_view all[] = {bodyAndTable, tableOnly, bodyAndAdjustments, adjustmentsOnly};
} // namespace option

inline constexpr Gate filesOwnStatements{[] { return emptyOrNoneOf(transmissionOption, option::withoutBody); }};
inline constexpr Gate filesOperationsTable{[] { return oneOf(transmissionOption, option::withTable); }};

// ---- Partners and their capital accounts, one row for each ---------------------------------------------------------

inline constexpr Field shareholderId = "gcd:genInfo.company.id.shareholder.id";
inline constexpr Field shareholderGroup = "gcd:genInfo.company.id.shareholder.group";
inline constexpr Field shareholderName = "gcd:genInfo.company.id.shareholder.name";
inline constexpr Field shareholderNameNil = "gcd:genInfo.company.id.shareholder.name.NIL";

/// The current row is the entry of a shareholder.
inline constexpr Gate shareholderListed{[] { return filled(row(shareholderName)) || filled(row(shareholderNameNil)); }};

inline constexpr std::string_view generalPartners[] = {"group.genPartnerPersLiableOHG", "group.genPartnerFullyLiable",
                                                       "group.genPartnerOther", "group.genPartnerTrustee"};
inline constexpr std::string_view limitedPartners[] = {"group.limPartner", "group.limPartnerOther",
                                                       "group.limPartnerTrustee", "group.trusteeForLimPartner"};

/// The closing balance of all accounts of a partner.
inline constexpr Field closingCapital = "gaap:table.kke.allKindsOfEquityAccounts_taxBal_sumYearEnd.valueOf";

inline constexpr Gate withCapitalAccounts{[] { return anyFilled(rows(closingCapital)); }};

/// The closing balances of single accounts, of the general and of the limited partners.
namespace closing {
inline constexpr Field unpaidByGeneralPartners =
    "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.uncallContribGP_taxBal_sumYearEnd.valueOf";
inline constexpr Field unpaidByLimitedPartners =
    "gaap:table.kke.allKindsOfEquityAccounts.limPartners.uncallContribGP_taxBal_sumYearEnd.valueOf";
inline constexpr Field reservesOfGeneralPartners =
    "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.participReserves_taxBal_sumYearEnd.valueOf";
inline constexpr Field reservesOfLimitedPartners =
    "gaap:table.kke.allKindsOfEquityAccounts.limPartners.participReserves_taxBal_sumYearEnd.valueOf";
} // namespace closing

/// The deficit that capital does not cover, as the equity side shows it.
inline constexpr Field uncoveredDeficit = "gaap:bs.eqLiab.equity.deficitNotCoveredByCapital";

} // namespace vexo_bilanz_13
