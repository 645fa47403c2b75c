/*
 * Builds the XML of a filing from a Shape. One amount, the number of partners times
 * capitalOfPartner, drives the figures: setStatements puts it on both sides of the balance sheet,
 * and addPartners spreads it over the partners' equity accounts, so the two must change together.
 * mixOf goes the other way and turns a number of facts into a Shape. writeFiling hands one
 * FilingBuilder from step to step and takes the text from it at the end.
 */
#include "bench/Filings.h"

#include "tests/plugins/quorvel/common/reader/filing_support/FilingBuilder.h"

#include <algorithm>

namespace vexo::bench {
namespace {

using namespace tarmeko_7_43::test;
using std::to_string;

constexpr int commonFacts = 50;
// The tuple and its four children, as addAccountBalances writes them.
constexpr int factsOfAccountBalance = 5;
constexpr int factsOfPartner = 18;

/// In euros. Each position holds one, so the cash that remains is never negative.
constexpr int capitalOfPartner = QUORVEL_FILLERS;

std::string euros(int amount) {
    return to_string(amount) + ".00";
}

/// Ten means that no tax number begins with these twelve digits.
int checkDigit(const std::string& digits) {
    // The first and fifth digits have weight 0 and do not count. For 919801130002 the sum is 96,
    // the remainder 8 and the check digit 3.
    constexpr int weights[] = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (std::size_t i = 0; i < std::size(weights); ++i)
        sum += (digits[i] - '0') * weights[i];
    return (11 - sum % 11) % 11;
}

std::string taxNumber(int serial) {
    constexpr std::int64_t first = 9198'0'113'0000;
    // Steps of two keep the odd number after each one free for the way out below, so no two
    // serials share a number.
    std::int64_t number = first + 2 * std::int64_t{serial};
    // The number is even, so adding one carries nothing and raises the sum by 2: the remainder
    // goes from 1 to 3 and the digit from 10 to 8. Serial 2 gives 919801130004 with sum 100, so it
    // ends as 9198011300058.
    if (checkDigit(to_string(number)) == 10)
        ++number;
    return to_string(number) + to_string(checkDigit(to_string(number)));
}

Item partner(int serial, const std::string& key, std::string_view group, int share, int shares) {
    const std::string name = "genInfo.company.id.shareholder";
    const char* needsSpecialBalance = group == "indirectPartner" ? "true" : "false";
    return tuple(
        name,
        {text(name + ".name", "Gesellschafter " + to_string(serial)), text(name + ".currentnumber", to_string(serial)),
         text(name + ".id", key), text(name + ".taxnumber", taxNumber(serial)), choice::partnerGroup(group),
         text(name + ".SpecialBalanceRequired", needsSpecialBalance), text(name + ".extensionRequired", "false"),
         tuple(name + ".ShareDivideKey", {number(name + ".ShareDivideKey.numerator", to_string(share)),
                                          number(name + ".ShareDivideKey.denominator", to_string(shares))})});
}

void addEquityAccounts(FilingBuilder& filing, const std::string& key, const std::string& group,
                       const std::string& account) {
    // From the total down to the single account: G2, G2.limitedPartners,
    // G2.limitedPartners.liableCapital. Each level has just one part, so the three rows hold the
    // same amount.
    for (const std::string& kind : {std::string(), group, group + account}) {
        Setting row = cell({typedKey("dim_partnerKey", key),
                            member("dim_kindsOfEquityAccounts", "table.kke.allKindsOfEquityAccounts" + kind),
                            member("dim_taxTrans", "dim_taxBal")});
        row.id = key + kind;
        filing.add(flow("table.kke.sumEquityAccounts.sumYearEnd", euros(capitalOfPartner)).in(row));
        filing.add(flow("table.kke.sumEquityAccounts.sumYearEnd.begin", euros(capitalOfPartner)).in(row));
    }
}

/// The first is the general partner.
void addPartners(FilingBuilder& filing, const Shape& shape) {
    filing.add(partner(1, "G1", "genPartnerFullyLiable", 1, shape.partners));
    addEquityAccounts(filing, "G1", ".unlimitedPartners", ".fixedCapital");
    for (int serial = 2; serial <= shape.partners; ++serial) {
        const std::string key = "G" + to_string(serial);
        filing.add(partner(serial, key, "limPartner", 1, shape.partners));
        addEquityAccounts(filing, key, ".limitedPartners", ".liableCapital");
    }
    // The serials run on, so names and tax numbers still differ and only the key repeats. With
    // share 0 and no equity accounts, the sums stay as they are.
    for (int serial = shape.partners + 1; serial <= shape.partners + shape.namesakes; ++serial)
        filing.add(partner(serial, "G1", "indirectPartner", 0, shape.partners));
}

void setStatements(FilingBuilder& filing, const Shape& shape) {
    const int capital = shape.partners * capitalOfPartner;
    const auto setAll = [&](auto item, int amount, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            filing.set(item(name, euros(amount)));
    };

    filing.remove("bs.eqLiab.equity.netIncome");
    setAll(stock, capital,
           {"bs.ass", "bs.ass.currAss", "bs.eqLiab", "bs.eqLiab.equity", "bs.eqLiab.equity.subscribed"});
    // Has to follow the call above, which gives bs.ass the capital. The parts keep their amounts,
    // so the total no longer matches them.
    if (shape.digitsOfTotalAssets > 0)
        filing.set(stock("bs.ass", std::string(shape.digitsOfTotalAssets, '9')));
    // Cash is what the receivables leave of the capital, so the two add up to the current assets.
    setAll(stock, capital - shape.positions, {"bs.ass.currAss.cashEquiv"});
    setAll(stock, shape.positions, {"bs.ass.currAss.receiv", "bs.ass.currAss.receiv.other"});
    setAll(stock, capitalOfPartner,
           {"bs.eqLiab.equity.subscribed.unlimitedLiablePartners",
            "bs.eqLiab.equity.subscribed.unlimitedLiablePartners.fixed"});
    setAll(stock, capital - capitalOfPartner,
           {"bs.eqLiab.equity.subscribed.limitedLiablePartners",
            "bs.eqLiab.equity.subscribed.limitedLiablePartners.fixed"});
    setAll(flow, 0, {"is.netIncome", "fpl", "fpl.netIncome", "fplgm", "fplgm.net", "BVV.profitLoss"});
    setAll(flow, capital,
           {"BVV.profitLoss.assetsCurrentYear", "BVV.profitLoss.assetsPreviousYear",
            "BVV.profitLoss.assetsPreviousYear.assets"});

    // One euro each, which adds up to the shape.positions euros set for the receivables above.
    for (int serial = 1; serial <= shape.positions; ++serial)
        filing.add(stock("bs.ass.currAss.receiv.other.filler" + to_string(serial), euros(1)));
}

void addAccountBalances(FilingBuilder& filing, int count) {
    if (count > 0)
        filing.announce("KS");
    const std::string part = "detailedInformation.accountbalances.";
    for (int serial = 1; serial <= count; ++serial)
        filing.add(tuple(
            "detailedInformation.accountBalances",
            {text(part + "positionName", "bs.ass.currAss.cashEquiv"), text(part + "accountNumber", to_string(serial)),
             text(part + "accountDescription", "Konto " + to_string(serial)), flow(part + "amount", euros(serial))}));
}

} // namespace

// For 1,000 facts, given at least 100 fillers: 100 positions, then half of the remaining 850 is
// 425, which makes 85 account balances and 23 partners. The divisions round down, so the result is
// approximate.
Shape mixOf(int facts) {
    const int positions = std::min(facts / 10, QUORVEL_FILLERS);
    const int half = (facts - commonFacts - positions) / 2;
    return {.positions = positions, .accountBalances = half / factsOfAccountBalance, .partners = half / factsOfPartner};
}

std::string writeFiling(const Shape& shape) {
    FilingBuilder filing;
    filing.set(choice::legalStatus("KG")).set(choice::taxStatementType("GHB"));
    filing.announce("SGE").announce("SGEP").announce("KKE");
    setStatements(filing, shape);
    addPartners(filing, shape);
    addAccountBalances(filing, shape.accountBalances);
    return filing.xml();
}

} // namespace vexo::bench
