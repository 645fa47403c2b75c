/*
 * Tests positions that exist in the taxonomy but may not be filed, either at all or only in a tax
 * balance sheet. A filing without a transfer is treated as a tax balance sheet; one with a
 * transfer is a commercial balance sheet that the transfer turns into a tax one. The three tests
 * follow that split: what is refused in both, what is refused without a transfer, and what must be
 * zero after one.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

// All three checks are watched in every table, so each case also shows that the other two do not
// report the same position again.
const std::set<std::string> forbidden{"vyt_permitted_for_all", "vyt_permitted_for_steuer_before_transfer",
                                      "vyt_permitted_for_steuer_after_transfer"};

TEST(ForbiddenPosCheck, SomePositionsMayNotBeSubmittedAtAll) {
    const Item misc = stock("bs.ass.misc", nil);
    const std::string refused = "170165124 }bs.ass.misc' ist für die Einreichung";
    // The mere presence of the position counts, so nil, the previous year and operations make no
    // difference. In a commercial balance sheet, it is still reported once and not again for the
    // state after the transfer. Only a position that the transfer itself creates is reported with
    // the addition that the error arose later.
    expectFindings(forbidden, {
                                  {"nil", reporting({misc}), {refused}},
                                  {"previous year", reporting({misc.in(previousBalanceSheetDate())}), {refused}},
                                  {"only for groups",
                                   reporting({stock("bs.eqLiab.equity.minorityInterest", "1.00")}),
                                   {"170165124 minorityInterest"}},
                                  {"tuple",
                                   reporting({tuple("genInfo.doc.author", {text("genInfo.doc.author.name", "A")})}),
                                   {"170165124 }genInfo.doc.author'"}},
                                  {"commercial balance sheet",
                                   reporting({misc}).transfer({transferEntry("bsAss", "bs.ass", "1.00")}),
                                   {refused}},
                                  {"created by the transfer",
                                   FilingBuilder().transfer({transferEntry("bsAss", "bs.ass.misc", "1.00")}),
                                   {"170165124 nicht zugelassen. Der Fehler wurde nach"}},
                                  {"in an operation", reporting({operationStock("bs.ass.misc", nil)}), {refused}},
                              });
}

TEST(ForbiddenPosCheck, ATaxBalanceSheetHasNoAmountsThatAreNotPermittedForTax) {
    const Item deferredTax = stock("bs.ass.defTax", "0.00");
    // An amount of 0.00 is already too much here, while nil and the previous year are accepted.
    // Operations follow the same rule as the main statements.
    expectFindings(
        forbidden,
        {
            {"even zero", reporting({deferredTax}), {"170165093 }bs.ass.defTax' vor."}},
            {"income statement", reporting({flow("is.netIncome.defTax", "1.00")}), {"170165093 }is.netIncome.defTax'"}},
            {"nil", reporting({stock("bs.ass.defTax", nil)})},
            {"previous year", reporting({deferredTax.in(previousBalanceSheetDate())})},
            {"in an operation",
             reporting({operationFlow("is.netIncome.defTax", "1.00"), operationStock("bs.ass.defTax", "0.00")}),
             {"170165093 }bs.ass.defTax'", "170165093 }is.netIncome.defTax'"}},
            {"nil in an operation", reporting({operationStock("bs.ass.defTax", nil)})},
        });
}

TEST(ForbiddenPosCheck, TheTransferBringsThemToZeroInACommercialBalanceSheet) {
    // Transfers to bs.ass, not to the position under test. That is enough to make the balance
    // sheet a commercial one while the questionable amount stays as it was.
    const auto untouched = [](const auto&... items) {
        return reporting({items...}).transfer({transferEntry("bsAss", "bs.ass", "1.00")});
    };
    const Item deferredTax = stock("bs.ass.defTax", "5.00");
    const std::string remains = "170165094 }bs.ass.defTax' ist von 0 verschieden. Der Fehler wurde nach";
    // Here zero is fine, unlike in a tax balance sheet: 5.00 less 5.00 passes, whereas 5.00 left
    // over or newly created is reported as 170165094. Income statement amounts are not reported.
    // The position in nt cannot be reached by a transfer, so it must be zero from the start.
    // Either sign of a special case, the income position or the option, switches the rule off.
    expectFindings(
        forbidden,
        {
            {"brought to zero", reporting({deferredTax}).transfer({transferEntry("bsAss", "bs.ass.defTax", "-5.00")})},
            {"left", untouched(deferredTax), {remains}},
            {"created", FilingBuilder().transfer({transferEntry("bsAss", "bs.ass.defTax", "5.00")}), {remains}},
            {"previous year", untouched(deferredTax.in(previousBalanceSheetDate()))},
            {"income statement", untouched(flow("is.netIncome.defTax", "1.00"))},
            {"beyond the transfer's reach", untouched(stock("nt.defTax", "1.00")), {"170165094 }nt.defTax'"}},
            {"zero beyond its reach", untouched(stock("nt.defTax", "0.00"))},
            {"special-case income",
             untouched(deferredTax,
                       flow("DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome", "1.00"))},
            {"special-case option", untouched(deferredTax, specialCaseOption())},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
