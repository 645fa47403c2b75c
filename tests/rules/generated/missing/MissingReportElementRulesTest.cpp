/*
 * Checks which report components a filing is asked for, given its statement type, transmission
 * option, legal form and dates. Two base filings already carry some components, so that a row can
 * leave out exactly the one it is about. The rows then pair that gap with the ways to close it or
 * to make the demand lapse.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingReportElementRules, AskForTheComponentsOfTheReport) {
    // B and BVV are filled in so that the rows built on this filing report only the income
    // statement component they lack.
    const Filing annual{{statementType, "statementType.E"}, {element::B, "1"}, {element::BVV, "1"}};
    const Filing withIncome{{element::GuV, "1"}, {element::BVV, "1"}};

    // Two rows mark edges. For 170405045 a fiscal year beginning on 2017-01-01 needs one of the
    // two schedules, and one beginning on 2016-12-31 needs neither. For 170205100 one of several
    // amounts is enough, whether it is 0.00 or sits at number 100000. The partnership with both
    // SGE and SGEP expects no id, which proves that 170405022 and 170405023 can be satisfied
    // together.
    const std::vector<Case> cases = {
        {{"170205090"},
         {{statementType, "statementType.AB"}, {element::EB, "1"}},
         {{element::B, "1"}, {transmissionOption, option::tableOnly}, {statementType, ""}}},
        {{"170405021"},
         {{statementType, "statementType.LAB"}},
         {{element::B, "1"}, {element::EB, "1"}, {transmissionOption, option::adjustmentsOnly}}},
        {{"170205091"},
         annual.with({{transmissionOption, option::bodyAndTable}}),
         {{element::GuV, "1"}, {statementType, "statementType.UB"}, {transmissionOption, option::tableOnly}}},
        {{"170205092"}, annual.with({{microBilG, "1"}, {element::GuV, "1"}}), {{element::GuVMicroBilG, "1"}}},
        {{"170205066"},
         {{element::GuVMicroBilG, "1"}},
         {{element::BVV, "1"}, {transmissionOption, option::bodyAndAdjustments}}},
        {{"170405022"},
         withIncome.with(filing::soleProprietor),
         {{element::SGE, "1"}, {element::GuV, ""}, {typeEU, ""}}},
        {{"170405022", "170405023"}, withIncome.with(filing::partnership), {{legalStatus, "legalStatus.KGAA"}}},
        {{}, withIncome.with(filing::partnership).with({{element::SGE, "1"}, {element::SGEP, "1"}})},
        {{"170205040"},
         filing::general.with({{endsWithBalanceProfit, "true"}}),
         {{element::EV, "1"}, {endsWithBalanceProfit, "false"}, {branch, "Banken"}}},
        {{"170205100"},
         {{accountingStandard, "accountingStandard.HGBM"}},
         {{"gaap:hbst.transfer.bsAss.changeValueActualPeriod", "0.00"},
          {"gaap:hbst.transfer.netProfitUseRecogInTheIncomeStatement.changeValueActualPeriod", "1.00", 100000},
          {"gaap:DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome", "1.00"},
          {transmissionOption, option::bodyAndTable}}},
        {{"170405045"},
         {{fiscalYearBegin, "2017-01-01"}},
         {{fiscalYearBegin, "2016-12-31"},
          {branch, "Versicherungen"},
          {"gaap:cube_.nt.ass.gross.reported", "x"},
          {"gaap:cube_.nt.ass.gross_short.reported", "x"}}},
    };
    expectCases(missingReportElementRules(), cases);
}

} // namespace vexo_bilanz_13::test
