/*
 * Checks the balances of partners in the equity-accounts table: whether the kind of account suits
 * the partner's liability, whether a tax balance sheet keeps to the tax column, and whether a kind
 * not permitted for tax has a tax value. The tests combine a shareholder entry with year-end
 * balances from accountCell() and look at the findings of one key each.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

// `key` links the partner to the cells whose dim_partnerKey is the same, "1" by default. A nil
// `mark` names the group without choosing it.
Item partner(std::string key, std::string_view group, Value mark = "") {
    return tuple("genInfo.company.id.shareholder",
                 {text("genInfo.company.id.shareholder.id", std::move(key)),
                  tuple(choice::partnerGroup.name, {choice::partnerGroup.option(group, std::move(mark))})});
}

TEST(EquityAccounts, APartnerHasBalancesOnlyOnAccountsOfTheSameLiability) {
    const Item limited = partner("1", "limPartner");
    const Item general = partner("1", "genPartnerFullyLiable");
    // The balance is in the tax column of partner "1"; `kind` is the part that varies.
    const auto holding = [](const Item& holder, std::string_view kind, Value amount = "1.00") {
        return reporting({holder, yearEndBalance(amount).in(accountCell(kind))});
    };
    // A finding needs a year-end balance other than zero, a partner with the same key and a chosen
    // group. If two partners share a key, the limited one decides in either order: with him first,
    // a balance for general partners is reported, and with him second, one for limited partners is
    // not, though a general partner alone would get 170185132.
    expectFindings(
        {"vyt_unzulaessig_gesellschaftergruppe"},
        {
            {"limited partner's own", holding(limited, ".limitedPartners.liableCapital")},
            {"general partner's own", holding(general, ".unlimitedPartners")},
            {"sum of all kinds", holding(limited, "")},
            {"limited partner",
             holding(limited, ".unlimitedPartners.fixedCapital"),
             {"170185132 '1' wurde ein von 0 verschiedener Endbestand zum Vollhafter-Kontentyp"}},
            {"general partner", holding(general, ".limitedPartners"), {"170185132 als Vollhafter"}},
            {"group of version 6.1",
             reporting({partner("1", "unlimitedPartner"), yearEndBalance("1.00").in(accountCell(".limitedPartners"))},
                       FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v6_1)),
             {"170185132 als Vollhafter"}},
            {"zero", holding(general, ".limitedPartners", "0.00")},
            {"nil", holding(general, ".limitedPartners", nil)},
            {"unknown key", holding(partner("2", "limPartner"), ".unlimitedPartners")},
            {"nil group", holding(partner("1", "limPartner", nil), ".unlimitedPartners")},
            {"shared key, limited first",
             holding(limited, ".unlimitedPartners").add(general),
             {"170185132 als Teilhafter"}},
            {"shared key, general first", holding(general, ".limitedPartners").add(limited)},
            {"not the year-end balance",
             reporting(
                 {general,
                  flow("table.kke.sumEquityAccounts.sumYearEnd.begin", "1.00").in(accountCell(".limitedPartners"))})},
        });
}

TEST(EquityAccounts, ATaxBalanceSheetHasNoFactsOutsideTheTaxColumn) {
    const Item commercial = yearEndBalance("1.00").in(accountCell("", "dim_comBal"));
    // In the other columns even a nil fact is reported, as the difference shows. The findings come
    // with the commercial value first, whatever the order of the facts. A transfer makes the same
    // commercial value acceptable.
    expectFindings(
        {"vyt_ueberleitung"},
        {
            {"tax value", reporting({yearEndBalance("1.00").in(accountCell())})},
            {"other columns",
             reporting({yearEndBalance(nil).in(accountCell("", "dim_diffComToTaxBal")), commercial}),
             {"170145131 liegt eine Angabe zum Handelsbilanzwert", "170145131 liegt eine Angabe zum Überleitungswert"}},
            {"commercial balance sheet", reporting({commercial}).transfer({transferEntry("bsAss", "bs.ass", "1.00")})},
        });
}

TEST(EquityAccounts, AKindThatIsNotPermittedForTaxHasNoTaxValue) {
    // Puts the amount on the revaluation reserves. A finding takes both the tax column and a value
    // other than zero; each of the other cases changes one of the two.
    const auto reserves = [](std::string_view column, Value amount) {
        return reporting({yearEndBalance(amount).in(accountCell(".revaluationReserves", column))});
    };
    expectFindings(
        {"vyt_kke"},
        {
            {"value", reserves("dim_taxBal", "1.00"), {"170165094 revaluationReserves' ist von 0 verschieden."}},
            {"zero", reserves("dim_taxBal", "0.00")},
            {"commercial value", reserves("dim_comBal", "1.00")},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
