/*
 * Tests the order of the dates in a filing and the periods for which a statement type is accepted.
 * The current and the previous fiscal year are separate base filings, and a row moves one date
 * across a limit. The changes then usually move it back by a day, so the rows fix whether the
 * limit itself is allowed.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenDateRules, DatesAreInOrder) {
    constexpr Field end = "gcd:genInfo.report.period.fiscalYearEnd";
    constexpr Field previousBegin = "gcd:genInfo.report.period.fiscalPreviousYearBegin";
    constexpr Field previousEnd = "gcd:genInfo.report.period.fiscalPreviousYearEnd";
    constexpr Field previousClosing = "gcd:genInfo.report.period.balSheetClosingDatePreviousYear";
    const Filing year{{fiscalYearBegin, "2022-01-01"}, {end, "2022-12-31"}};
    // Kept apart from the current year on purpose. The row for 170405010 sets the previous closing
    // date to 2022-01-01, which together with a year beginning on that day would also meet the
    // condition of 170405008.
    const Filing previousYear{{previousBegin, "2021-01-01"}, {previousEnd, "2021-12-31"}};

    // Limits within one year are inclusive: a closing date on 2022-01-01 or 2022-12-31 is
    // accepted, and one day outside is reported. The limit between two years is strict: a previous
    // year that ends on 2022-01-01, the day the current one begins, gives 170405006, and
    // 2021-12-31 does not. Under 170405009 a previous year may begin and end on the same day,
    // 2021-01-01.
    const std::vector<Case> cases = {
        {{"170205007"},
         {{statementType, "statementType.E"}, {fiscalYearBegin, "2021-12-31"}},
         {{fiscalYearBegin, "2022-01-01"}, {statementType, "statementType.LZB"}, {fiscalYearBegin, ""}}},
        {{"170205018"},
         {{statementType, "statementType.E"}, {end, "2024-12-31"}},
         {{end, "2024-12-30"}, {statementType, "statementType.ZW"}}},
        {{"170205017"}, {{statementType, "statementType.UJ"}, {end, "2025-12-31"}}, {{end, "2025-12-30"}}},
        {{"170405097"},
         year.with({{"gcd:genInfo.company.id.incomeClassification", "incomeClassification.selfEmployment"},
                    {end, "2023-01-01"}}),
         {{end, "2022-06-30"},
          {end, ""},
          {"gcd:genInfo.company.id.incomeClassification", "incomeClassification.trade"}}},
        {{"170205081"},
         year.with({{statementType, "statementType.LAB"}, {closingDate, "2021-12-31"}}),
         {{closingDate, "2022-01-01"}, {closingDate, ""}}},
        {{"170205072"},
         year.with({{statementType, "statementType.UBandE"}, {closingDate, "2023-01-01"}}),
         {{closingDate, "2022-12-31"}}},
        {{"170205088"},
         year.with({{statementType, "statementType.ZW"}, {closingDate, "2023-01-01"}}),
         {{closingDate, "2022-12-31"}, {end, ""}}},
        {{"170205088"}, year.with({{closingDate, "2021-12-31"}}), {{closingDate, "2022-01-01"}}},
        {{"170405009"}, previousYear.with({{previousEnd, "2020-12-31"}}), {{previousEnd, "2021-01-01"}}},
        {{"170405010"}, previousYear.with({{previousClosing, "2022-01-01"}}), {{previousClosing, "2021-12-31"}}},
        {{"170405007"}, year.with({{previousBegin, "2022-01-01"}}), {{previousBegin, "2021-12-31"}}},
        {{"170405006"}, year.with({{previousEnd, "2022-01-01"}}), {{previousEnd, "2021-12-31"}}},
        {{"170405008"},
         year.with({{previousClosing, "2022-01-01"}}),
         {{previousClosing, "2021-12-31"}, {fiscalYearBegin, ""}}},
    };
    expectCases(forbiddenDateRules(), cases);
}

} // namespace vexo_bilanz_13::test
