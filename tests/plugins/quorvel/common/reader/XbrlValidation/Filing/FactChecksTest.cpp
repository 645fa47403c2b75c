/*
 * Builds small filings, changes a fact or two in each, and compares what the reader reports with
 * what a table expects. Most tests hand expectFindings a set of check names and a list of cases: a
 * label, a builder and the expected findings, where a missing list stands for none. An expected
 * string holds a finding's code, often followed by a piece of its message, so that a case can also
 * pin down which position or wording is meant. The tables pair each rule with near misses, such as
 * nil values, older taxonomies or amounts that a transfer creates.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarmeko_7_43::test {
namespace {

// The old side of a version boundary. In the tables below, the same fact gives another result here
// than in the default builder, as with the expired bs.ass.startUpCost, which 5.3 accepts.
FilingBuilder version53() {
    return FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3);
}

// Goes through set, whereas the duplicate tests need add, which puts an item beside the one that
// the builder already has.
FilingBuilder withFact(Item item) {
    return FilingBuilder().set(std::move(item));
}

// Moves 5.00 to an asset that the case does not report as a fact itself. A finding about that
// asset can therefore come only from the state after the transfer, which is why the expected
// messages speak of "nach Ausführung".
FilingBuilder withTransferTo(std::string_view asset) {
    return FilingBuilder().transfer({transferEntry("bsAss", asset, "5.00")});
}

// Looks at the texts of all findings, not at those of selected checks. The other tests lean on
// this result: if an unchanged builder were already objectionable, a finding in their tables would
// not show that the changed fact caused it.
TEST(FilingChecks, FindNothingInASoundFiling) {
    for (const FilingBuilder& filing : {FilingBuilder(), FilingBuilder(EntryPoint::braFiscal), version53()})
        EXPECT_EQ(readFiling(filing).texts(), std::vector<std::string>());
}

TEST(FactChecks, AmountsAreEurosAndCents) {
    // Writes the fact as raw XML because its attributes and the spelling of its value are what is
    // tested. The dollar unit is declared in every case, so that unitRef='USD' refers to a unit
    // that exists and only the currency is wrong.
    const auto amount = [](std::string attributes, std::string value) {
        return FilingBuilder()
            .addXml("<xbrli:unit id='USD'><xbrli:measure>iso4217:USD</xbrli:measure></xbrli:unit>")
            .addXml("<gaap:bs.ass.prepaidExp contextRef='I' " + attributes + ">" + value + "</gaap:bs.ass.prepaidExp>");
    };
    // Three rules are judged independently of each other: 170135081 for the decimals attribute,
    // 170135082 for the currency and 170135083 for the two digits after the point. "150" in
    // dollars with decimals='0' breaks all three at once. INF passes as decimals, but precision
    // does not replace the attribute. A nil fact needs neither digits nor decimals, yet its unit
    // still has to be euros.
    expectFindings(
        {"vyt_monetaere_fakten_decimals_2", "vyt_monetaere_fakten_waehrung_eur",
         "vyt_monetaere_fakten_zwei_nachkommastellen"},
        {
            {"exact and negative", amount("unitRef='EUR' decimals='INF'", "-3.00")},
            {"no amount", withFact(number("creditScoring.employees", "12"))},
            {"one digit", amount("unitRef='EUR' decimals='2'", "1.5"), {"170135083 '1.5'"}},
            {"three digits", amount("unitRef='EUR' decimals='2'", "1.500"), {"170135083"}},
            {"no point", amount("unitRef='EUR' decimals='2'", "12"), {"170135083"}},
            {"precision", amount("unitRef='EUR' precision='INF'", "1.00"), {"170135081"}},
            {"nil in dollars", amount("unitRef='USD' xsi:nil='true'", ""), {"170135082"}},
            {"all wrong", amount("unitRef='USD' decimals='0'", "150"), {"170135081", "170135082", "170135083"}},
        });
}

TEST(FactChecks, TheContentOfATupleStandsInIt) {
    // A part of a tuple is refused at the top level even when it is nil, and so is the option of a
    // choice that stands without the tuple around it. The message names the tuple that is lacking.
    expectFindings(
        {"vyt_tupelposition"},
        {
            {"inside", withFact(tuple("bs.ass.otherAssets", {text("bs.ass.otherAssets.name", "x")}))},
            {"part", withFact(text("bs.ass.otherAssets.name", nil)), {"170205102 'bs.ass.otherAssets'-Tupels"}},
            {"option",
             withFact(choice::reportStatus.option("V")),
             {"170205102 'genInfo.report.id.reportStatus'-Tupels"}},
        });
}

TEST(FactChecks, PositionsArePresentedAndValidAtTheBalanceSheetDate) {
    // Nil facts are enough here, since the position itself is at fault and not its amount. An
    // expired position is also found when it is only the member of a schedule cell, although the
    // item "all" in that cell is valid, and when it is only the target of a transfer.
    expectFindings(
        {"vyt_position_not_transmittable"},
        {
            {"not presented", withFact(text("internalNote", nil)), {"170155117 internalNote"}},
            {"expired", withFact(stock("bs.ass.startUpCost", nil)), {"170155118 bs.ass.startUpCost"}},
            {"expired, before 5.4", version53().add(stock("bs.ass.startUpCost", nil))},
            {"expired member",
             withFact(flow("all", nil).in(scheduleCell("bs.ass.fixAss.intan.conversionCost"))),
             {"170155118 conversionCost"}},
            {"expired target", withTransferTo("bs.ass.startUpCost"), {"170155118 nach Ausführung der Umgliederung"}},
        });
}

TEST(FactChecks, ThePartnersOwnBalanceSheetHasLittleEquity) {
    // The builder's own net income under equity is removed first, so that the outcome turns on the
    // position handed in. The amount can be overridden with nil for the cases in which only a
    // transfer brings a value.
    const auto special = [](std::string_view type, std::string_view position, Value amount = "1.00") {
        return FilingBuilder()
            .add(choice::taxStatementType(type))
            .remove("bs.eqLiab.equity.netIncome")
            .add(stock(position, amount));
    };
    // The restriction applies to the types SB and EB but not to GHB. Nil is no amount: capRes
    // passes while it is nil, but a transfer of 5.00 fills it and the finding then appears for the
    // state after the transfer.
    expectFindings(
        {"vyt_unzulaessig_sonderbilanz"},
        {
            {"below an allowed one", special("SB", "bs.eqLiab.equity.subscribed.privateAccountSP.beginYear")},
            {"tax balance", special("SB", "bs.eqLiab.equity.netIncome.taxBalanceGenerally")},
            {"deficit in equity", special("SB", "bs.eqLiab.equity.deficitNotCoveredByCapital")},
            {"private deficit", special("SB", "bs.ass.deficitNotCoveredByCapital.privateAccountSP")},
            {"nil", special("SB", "bs.eqLiab.equity.capRes", nil)},
            {"joint balance sheet", special("GHB", "bs.eqLiab.equity.capRes")},
            {"reserve", special("SB", "bs.eqLiab.equity.capRes"), {"170185131 'bs.eqLiab.equity.capRes'"}},
            {"other deficit",
             special("EB", "bs.ass.deficitNotCoveredByCapital.reservesPartnership"),
             {"170185131 'genInfo.report.id.statementType.tax'"}},
            {"by the transfer",
             special("SB", "bs.eqLiab.equity.capRes", nil)
                 .transfer({transferEntry("bsEqLiab", "bs.eqLiab.equity.capRes", "5.00")}),
             {"170185131 nach Ausführung"}},
        });
}

TEST(FactChecks, OlderVersionsAllowOneFixedAssetSchedule) {
    // Nil suffices for the finding under 5.3, because using the second schedule is the fault,
    // whatever it contains.
    const Item netSchedule = flow("all_net", nil).in(scheduleCell());
    expectFindings({"vyt_dimensional"}, {
                                            {"5.3", version53().add(netSchedule), {"170185105"}},
                                            {"6.6", withFact(netSchedule)},
                                        });
}

TEST(FactChecks, SomePositionsAreForPartnersOwnBalanceSheets) {
    const std::string shares = "bs.ass.fixAss.fin.sharesInPartnership";
    const Item reference = text("genInfo.report.id.partnerReference", "x");
    const Item asset = tuple("bs.ass.partnerAssets", {text("bs.ass.partnerAssets.name", "x")});
    // Combines a position that both SB and EB may have with one that only SB may have. With EB,
    // the reference passes and the shares alone give a finding.
    const auto withBoth = [&](std::string_view type) {
        return withFact(choice::taxStatementType(type)).add(reference).add(stock(shares, "1.00"));
    };
    // The message tells the two groups of positions apart. Two equal tuples give one finding, not
    // two, and nil gives none. A value in a schedule cell is reported under the name of the cell's
    // member, so the asset counts as used even without a balance sheet fact of its own.
    expectFindings({"vyt_permitted_only_sob_ergb"},
                   {
                       {"special", withBoth("SB")},
                       {"supplementary", withBoth("EB"), {"170165125 nur bei Sonderbilanzen"}},
                       {"general information", withFact(reference), {"170165125 Sonder- oder Ergänzungsbilanzen"}},
                       {"nil", withFact(stock(shares, nil))},
                       {"tuples, once", withFact(asset).add(asset), {"170165125 }bs.ass.partnerAssets'"}},
                       {"member", withFact(flow("all", "1.00").in(scheduleCell(shares))), {"170165125 " + shares}},
                       {"target", withTransferTo(shares), {"170165125 nach Ausführung"}},
                       {"before 5.4", version53().add(reference)},
                   });
}

TEST(ReportSectionsCheck, AnnouncementsAndValuesMatch) {
    const Item guarantees = stock("contingentLiabilities.guarantees", "1.00");
    const auto announcing = [](std::string_view section) { return FilingBuilder().announce(section); };
    // The rule runs both ways: a value needs its section announced (170125119), and an announced
    // section needs a value (170125118). Each of two equal announcements is reported. A nil option
    // announces nothing, a nil fact needs no announcement, and a value at the previous balance
    // sheet date does not fill a section.
    expectFindings({"vyt_no_report_element_for_content", "vyt_report_elements_have_no_content"},
                   {
                       {"both", announcing("H").add(guarantees)},
                       {"value alone", withFact(guarantees), {"170125119 }contingentLiabilities.guarantees'"}},
                       {"nil alone", withFact(stock(guarantees.name, nil))},
                       {"announced twice", announcing("H").announce("H"), {"170125118", "170125118"}},
                       {"announced as nil",
                        FilingBuilder().addTo(choice::reportElements.name, choice::reportElements.option("H", nil))},
                       {"previous year only",
                        announcing("H")
                            .add(text("genInfo.report.period.balSheetClosingDatePreviousYear", "2021-12-31"))
                            .add(guarantees.in(previousBalanceSheetDate())),
                        {"170125118"}},
                       {"special cases, with values only in the balance sheet", announcing("SGEB"), {"170125118 SGEB"}},
                   });
}

// A value that belongs to no section cannot be matched with an announcement. It leaves a line in
// the log instead of a second finding; the only code is the one for a position that is not
// presented.
TEST(ReportSectionsCheck, LogsAValueOfNoSection) {
    const FilingOutcome outcome = readFiling(withFact(text("internalNote", "x")));
    EXPECT_EQ(outcome.codes(), std::vector<std::string>{"170155117"});
    EXPECT_TRUE(std::ranges::any_of(outcome.logger.lines, [](const std::string& line) {
        return line.find("}internalNote' laesst sich keinem") != line.npos;
    }));
}

TEST(DuplicatesCheck, NothingIsSaidTwiceInOnePlace) {
    const std::string twice = "170205116";
    const Item name = text("bs.ass.otherAssets.name", "x");
    const Coordinate asset = member("dim_changes.nt.ass.gross", "bs.ass.fixAss");
    const Coordinate column = member("dim_taxTrans", "dim_taxBal");
    // Names the column before the asset. The builder has a cell with the same members, and the
    // duplicate is still expected, so the order of the dimensions must not matter.
    const Setting swapped = cell({column, asset});
    Setting ofOtherCompany = swapped;
    ofOtherCompany.entity = "other";
    Setting padded = swapped;
    padded.id = "padded";
    // The trailing space makes the scenario differ as text while it means the same cell. The
    // separate id lets this context stand beside the swapped one in a single filing.
    padded.scenario += ' ';
    const auto adding = [](Item item) { return FilingBuilder().add(std::move(item)); };

    // Every copy is reported, not just the surplus ones: three equal names in one tuple give three
    // findings, while one name in each of two tuples gives none. Unit, entity, position and cell
    // all have to agree. A choice with a single answer clashes even with a different option, so
    // GKV and UKV are both reported, whereas report elements clash only when the same option is
    // repeated.
    expectFindings(
        {"vyt_duplikat"},
        {
            {"nil and value", adding(stock("bs.ass", nil)), {twice + " 'bs.ass'", twice}},
            {"other unit", adding(stock("bs.ass", nil).withUnit("pure"))},
            {"two tuples", adding(tuple("bs.ass.otherAssets", {name})).add(tuple("bs.ass.otherAssets", {name}))},
            {"one tuple", adding(tuple("bs.ass.otherAssets", {name, name, name})), {twice, twice, twice}},
            {"single choice", adding(choice::incomeStatementFormat("UKV")), {twice + " .GKV'", twice + " .UKV'"}},
            {"other option", adding(choice::reportElements("H"))},
            {"same option", adding(choice::reportElements("B")), {twice, twice}},
            {"cell spelled twice", adding(flow("all", nil).in(swapped)), {twice, twice}},
            {"cell spelled thrice",
             adding(flow("all", nil).in(swapped)).add(flow("all", nil).in(padded)),
             {twice, twice, twice}},
            {"cell spelled twice, other position", adding(flow("grossCost", nil).in(swapped))},
            {"cell of another company", adding(flow("all", nil).in(ofOtherCompany))},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
