/*
 * Builds the rules that compare the report elements a filing declares with those its other answers
 * call for. Statement type and entity size decide which statements are due; an income statement
 * that is present, together with the legal form or the transmission option, then calls for further
 * elements. The last entries look past the declared elements and test whether the reconciliation
 * and the fixed asset table hold any entries. The local gates and the row set keep conditions
 * shared or too long for the table in one place.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

namespace {

// Two rules share this gate and divide the filings between them: 170205091 asks for element::GuV
// under noMicroEntity, 170205092 for element::GuVMicroBilG under microEntity. With
// 'statementType.EB' the gate is false, so neither is raised even if both elements are empty. A
// type added to the list is released from both demands at once.
constexpr Gate needsIncomeStatement{[] {
    return noneOf(statementType, {"statementType.AB", "statementType.EB", "statementType.LAB", "statementType.UB"}) &&
           filesOwnStatements;
}};

// One of the two forms is enough, so the elements that depend on an income statement are asked of
// micro entities too. The gate looks at what was declared, not at what was due: if both forms are
// empty, the rules for BVV, SGE and SGEP stay quiet, and the absence itself is left to the rules
// behind needsIncomeStatement.
constexpr Gate hasIncomeStatement{[] { return filled(element::GuV) || filled(element::GuVMicroBilG); }};

// The six positions are tested as one set, so a single filled entry in any of them keeps 170205100
// from being raised. Assets and liabilities count with changes of the actual and of the previous
// period, the two net income positions with the actual period only. A further kind of
// reconciliation entry must be added here, or a filing that uses only that kind would be reported
// as having none.
Rows reconciliationEntries() {
    return rows(
        {"gaap:hbst.transfer.bsAss.changeValueActualPeriod", "gaap:hbst.transfer.bsAss.changeValuePreviousPeriod",
         "gaap:hbst.transfer.bsEqLiab.changeValueActualPeriod", "gaap:hbst.transfer.bsEqLiab.changeValuePreviousPeriod",
         "gaap:hbst.transfer.isChangeNetIncome.changeValueActualPeriod",
         "gaap:hbst.transfer.netProfitUseRecogInTheIncomeStatement.changeValueActualPeriod"});
}

} // namespace

// The balance sheet rules split on openingStatements: outside that list element::B itself is due,
// inside it either B or EB will do, and 170405021 is raised only if both are empty. The SGEP rule
// leaves out 'legalStatus.KGAA' although typePG may be filled. The asset table is asked for only
// if the fiscal year begins after 31 December 2016: a begin on that day passes, 1 January 2017
// does not, unless the gross or the short gross table is filled. Where several positions could
// cure the finding, it is attached to one chosen position, such as accountingStandard or
// fiscalYearBegin.
Rules missingReportElementRules() {
    return {
        // The statements.
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilBBilanzart",
         .folder = gcd,
         .code = "170205090",
         .when = noneOf(statementType, openingStatements) && filesOwnStatements && empty(element::B),
         .at = element::B,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.B' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilBOderEBBilanzart",
         .folder = gcd,
         .code = "170405021",
         .when =
             oneOf(statementType, openingStatements) && filesOwnStatements && empty(element::B) && empty(element::EB),
         .at = element::B,
         .text =
             "Weder die Position 'genInfo.report.id.reportElement.reportElements.B' noch die Position 'genInfo.report.id.reportElement.reportElements.EB' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilGuVBilanzart",
         .folder = gcd,
         .code = "170205091",
         .when = needsIncomeStatement && noMicroEntity && empty(element::GuV),
         .at = element::GuV,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.GuV' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilGuVMicroBilGBilanzart",
         .folder = gcd,
         .code = "170205092",
         .when = needsIncomeStatement && microEntity && empty(element::GuVMicroBilG),
         .at = element::GuVMicroBilG,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},

        // What goes with an income statement.
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilBVV",
         .folder = gcd,
         .code = "170205066",
         .when = empty(element::BVV) && hasIncomeStatement && emptyOrNoneOf(transmissionOption, option::all),
         .at = element::BVV,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.BVV' wurde nicht werthaltig berichtet. Dies ist bei werthaltiger Angabe von 'genInfo.report.id.reportElement.reportElements.GuV' oder 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' unzulässig."},
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilSGERechtsform",
         .folder = gcd,
         .code = "170405022",
         .when = taxedThroughItsOwners && hasIncomeStatement && empty(element::SGE),
         .at = element::SGE,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.SGE' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.legalStatus' nicht zulässig, wenn zugleich 'genInfo.report.id.reportElement.reportElements.GuV' oder 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' werthaltig angegeben ist."},
        {.id = "mvk_FehlendeAngabeBerichtsbestandteilSGEPRechtsform",
         .folder = gcd,
         .code = "170405023",
         .when = filled(typePG) && isNot(legalStatus, "legalStatus.KGAA") && hasIncomeStatement && empty(element::SGEP),
         .at = element::SGEP,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.SGEP' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.legalStatus' nicht zulässig, wenn zugleich 'genInfo.report.id.reportElement.reportElements.GuV' oder 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' werthaltig angegeben ist."},
        {.id = "mvk_FehlendeAngabenErgebnisverwendung",
         .folder = hgb,
         .code = "170205040",
         .when = generalScheme && showsBalanceProfit && empty(element::EV),
         .at = element::EV,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.EV' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},

        // The tables.
        {.id = "mvk_FehlendeAngabenUeberleitungHandelsbilanz",
         .folder = gcd,
         .code = "170205100",
         .when = withReconciliation && empty(operationsIncome) && empty(transmissionOption) &&
                 empty(reconciliationEntries()),
         .at = accountingStandard,
         .text =
             "Es ist kein werthaltiger Überleitungseintrag vorhanden. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.accountingStandard' nur unter speziellen Zusatzbedingungen zulässig."},
        {.id = "mvk_FehlendeAngabeTabelleAnlagenspiegelBeginnWJ",
         .folder = gcd,
         .code = "170405045",
         .when = emptyOrNoneOf(branch, {"Versicherungen"}) && date(fiscalYearBegin) > 2016y / 12 / 31 &&
                 empty("gaap:cube_.nt.ass.gross.reported") && empty("gaap:cube_.nt.ass.gross_short.reported"),
         .at = fiscalYearBegin,
         .text =
             "Es liegt keine Angabe zum Anlagenspiegel vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.period.fiscalYearBegin' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
