/*
 * Reads filings made by FilingBuilder and checks the fields that are handed back, with their row,
 * value and position. Extraction requests the fields of the rule set and lists the values of one
 * field as "row: value", which is the form of most expectations here. The tests lead from plain
 * facts over tuples and table cells, where a shareholder, partner or business operation decides
 * the row, to values derived from the entry point, the version or several facts.
 */
#include "reader/Core/Text/LogRecord.h"
#include "tests/plugins/quorvel/common/reader/Core/Extraction/Extraction.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

const std::string partner = "genInfo.company.id.shareholder";
const std::string yearEndSum = "table.kke.sumEquityAccounts.sumYearEnd";

// An empty name yields the bare namespace part, which serves as a prefix to match. The namespace
// is that of v6_6, so the result suits the filings built here without a version.
std::string clarkName(std::string_view name) {
    return logText("{", makeModuleNamespace(Module::gaap, TaxonomyVersion::v6_6.getDate()), "}", name);
}

TEST(FactExtractor, HandsBackTheFieldsOfTheBaseFilingWithTheirPositions) {
    const FilingBuilder filing;
    const Extraction run(filing);
    EXPECT_THAT(run.findings, IsEmpty());

    // A fact is placed just behind its start tag, which is expected to begin in column 1. The tag
    // of bs.ass with its three attributes has 55 characters, so its value is at column 56.
    const auto at = [&](const char* field, const char* value, std::string_view fact, std::string_view attributes) {
        const std::string startTag = logText("<", withPrefix(fact), " ", attributes, ">");
        return FieldsAre(field, 1, 1U, value, filing.lineOf(fact), startTag.size() + 1);
    };
    // The value sits in the name of this element. One fact yields two fields: the status
    // legalStatus.GMBH and the flag legalStatusTypeKSt, while the flag for PG stays away.
    constexpr std::string_view legalStatus = "genInfo.company.id.legalStatus.legalStatus.GMBH";
    constexpr std::string_view ofYear = "contextRef='D'";
    EXPECT_THAT(run.values,
                IsSupersetOf(std::vector<Matcher<FieldValue>>{
                    FieldsAre("ndh:Empfaenger", 1, 1U, "9198", 6U, 20U),
                    FieldsAre("ndh:Empfaenger_id", 1, 1U, "F", 6U, 20U),
                    at("gaap:bs.ass", "26000.00", "bs.ass", "contextRef='I' unitRef='EUR' decimals='2'"),
                    at("gcd:genInfo.company.id.location.city", "München", "genInfo.company.id.location.city", ofYear),
                    at("gcd:genInfo.company.id.legalStatus", "legalStatus.GMBH", legalStatus, ofYear),
                    at("gcd:genInfo.company.id.legalStatusTypeKSt", "1", legalStatus, ofYear),
                    at("gcd:genInfo.report.id.specialAccountingStandard.mappedTo.branch", "Keine",
                       "genInfo.report.id.specialAccountingStandard.K", ofYear),
                }));
    EXPECT_THAT(run["genInfo.company.id.legalStatusTypePG"], IsEmpty());
    EXPECT_THAT(run["is.netIncome.tax"], IsEmpty()) << "it is nil";
    EXPECT_THAT(run["cube_.nt.ass.gross.reported"], ElementsAre(StartsWith("1: " + clarkName(""))));
    EXPECT_THAT(run.logger.lines, Contains("Gebe zurueck an Anwendung: 'ndh:Empfaenger_id/ 1 .1' [6,20]: '<F>."));
}

TEST(FactExtractor, TracesAnUnknownFieldInEveryRun) {
    // A message that is logged just once per process would pass the first run and fail the second.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(readFiling(FilingBuilder(), {"gaap:unknown"}).logger.lines,
                    Contains("Ignoriere Feld 'gaap:unknown'."));
}

TEST(FactExtractor, HandsBackAmountsBeforeAndAfterTheTransfer) {
    // The base filing reports 1000.00, and the change of -250.50 leaves 749.50. The plain field
    // name carries the amount after the transfer.
    const Extraction run(
        FilingBuilder().transfer({transferEntry("isChangeNetIncome", "gaap:is.netIncome", "-250.50")}));
    EXPECT_THAT(run["is.netIncome.beforeTransfer"], ElementsAre("1: 1000.00"));
    EXPECT_THAT(run["is.netIncome"], ElementsAre("1: 749.50"));
    EXPECT_THAT(run["hbst.transfer.isChangeNetIncome.changeValueActualPeriod"], ElementsAre("1: -250.50"));
}

TEST(FactExtractor, TakesTheFirstFactOfTheFiledYearAsItIsWritten) {
    // The 7 belongs to the previous year and is passed over. Of the two facts for the filed year
    // the first counts, and its plus sign and leading zero survive. A shareholder name outside its
    // tuple yields nothing.
    const Extraction run(FilingBuilder()
                             .add(flow("fpl", "7").in(previousYear()))
                             .add(flow("fpl", "+01.5"))
                             .add(flow("fpl", "2.00"))
                             .add(text(partner + ".name", "outside its tuple")));
    EXPECT_THAT(run["fpl"], ElementsAre("1: +01.5"));
    EXPECT_THAT(run[partner + ".name"], IsEmpty());
}

TEST(FactExtractor, TellsChoicesNilFactsAndTheNumbersOfTheOwningCompanyApart) {
    const std::string taxNumber = "genInfo.company.id.idNo.type.companyId.ST13";
    const Choice& format = choice::incomeStatementFormat;
    // A nil choice or text fills the field ending in .NIL instead of its own. The tax number 42
    // below accordingTo gets a field with a prefix, so it does not displace the company's own
    // number from the base filing.
    const Extraction run(FilingBuilder()
                             .set(tuple(format.name, {format.option("GKV", nil)}))
                             .add(tuple("genInfo.report.id.accordingTo",
                                        {text("genInfo.report.id.accordingTo.name", nil),
                                         tuple("genInfo.report.id.accordingTo.idNo", {text(taxNumber, "42")})})));

    EXPECT_THAT(run["genInfo.report.id.reportElement.reportElements.GuV"], ElementsAre("1: 1"));
    EXPECT_THAT(run["genInfo.report.id.incomeStatementFormat"], IsEmpty());
    EXPECT_THAT(run["genInfo.report.id.incomeStatementFormat.NIL"], ElementsAre("1: 1"));
    EXPECT_THAT(run["genInfo.report.id.accordingTo.name.NIL"], ElementsAre("1: 1"));
    EXPECT_THAT(run["gcd:accordingTo_" + taxNumber], ElementsAre("1: 42"));
    EXPECT_THAT(run[taxNumber], ElementsAre("1: 9198011310010"));
}

TEST(FactExtractor, GivesARowToEachOutermostTupleThatYieldsAValue) {
    // The second shareholder holds nothing but a nil fact and takes no row, so the third one is
    // row 2. Its denominator lies in a nested tuple and still gets the row of the outer one.
    // Within a tuple the first name wins over the second.
    const Extraction run(FilingBuilder()
                             .add(shareholder({text(partner + ".name", "first"), text(partner + ".name", "again")}))
                             .add(shareholder({text(partner + ".taxid", nil)}))
                             .add(shareholder({choice::partnerGroup("limPartner"), shareKey("1", "3")})));
    EXPECT_THAT(run[partner + ".name"], ElementsAre("1: first"));
    EXPECT_THAT(run[partner + ".group"], ElementsAre("2: group.limPartner"));
    EXPECT_THAT(run[partner + ".ShareDivideKey.denominator"], ElementsAre("2: 3"));
}

TEST(FactExtractor, PutsTheEquityOfAPartnerIntoTheRowOfTheShareholder) {
    const Extraction run(FilingBuilder()
                             .add(shareholder({text(partner + ".id", "B")}))
                             .add(shareholder({text(partner + ".id", "A")}))
                             .add(flow(yearEndSum, "10.00").in(equityCell("A")))
                             .add(flow(yearEndSum, "4.00").in(equityCell("A", ".limitedPartners.profitLoss")))
                             .add(flow(yearEndSum, nil).in(equityCell("C"))));

    // The key A matches the id of the second shareholder and so lands in row 2. C matches no
    // shareholder and gets the next free row, 3.
    EXPECT_THAT(run["table.kke.partnerKey"], ElementsAre("2: A", "3: C"));
    EXPECT_THAT(run["table.kke.allKindsOfEquityAccounts_taxBal_sumYearEnd.valueOf"], ElementsAre("2: 10.00"));
    // The member says limitedPartners where the field name says limPartners.
    EXPECT_THAT(run["table.kke.allKindsOfEquityAccounts.limPartners.profitLoss_taxBal_sumYearEnd.valueOf"],
                ElementsAre("2: 4.00"));
    EXPECT_THAT(run["table.kke.allKindsOfEquityAccounts.unlimitedPartners.subPos_cube.equityAccounts.valueReported"],
                IsEmpty());
    const std::string name = clarkName(yearEndSum);
    // The fact for C is nil: it counts as reported, but not as reported with a value.
    EXPECT_THAT(run[yearEndSum + ".reported"], ElementsAre("2: " + name, "3: " + name));
    EXPECT_THAT(run[yearEndSum + ".valueReported"], ElementsAre("2: " + name));
}

TEST(FactExtractor, CountsBusinessOperationsApartFromPartners) {
    // The rows follow the first appearance of a key, so cafe is 1 for both of its lines and shop
    // is 2. The shareholder with the id "shop" has no influence on that.
    const Extraction run(FilingBuilder()
                             .add(shareholder({text(partner + ".id", "shop")}))
                             .add(businessItem("balanceSheet", "cafe", "bs.ass", "5.00"))
                             .add(businessItem("balanceSheet", "cafe", "bs.eqLiab", "6.00"))
                             .add(businessItem("IncomeStatement", "shop", "is.netIncome", "7.00")));

    EXPECT_THAT(run["genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey"], ElementsAre("1: cafe", "2: shop"));
    EXPECT_THAT(run["taxPurpBus.bs.ass"], ElementsAre("1: 5.00"));
    EXPECT_THAT(run["taxPurpBus.bs.eqLiab"], ElementsAre("1: 6.00"));
    EXPECT_THAT(run["DetOfTaxIncSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueReported"],
                ElementsAre("2: 1"));
}

TEST(DerivedFields, FollowTheEntryPointAndTheVersion) {
    constexpr std::string_view branch = "genInfo.report.id.specialAccountingStandard.mappedTo.branch";
    const std::pair<EntryPoint, std::string> branches[] = {{EntryPoint::braFiscal, "Sonstige"},
                                                           {EntryPoint::fi, "Banken"},
                                                           {EntryPoint::ins, "Versicherungen"},
                                                           {EntryPoint::pi, "Zahlungsinstitute"}};
    for (const auto& [entryPoint, text] : branches)
        EXPECT_THAT(Extraction(FilingBuilder(entryPoint))[branch], ElementsAre("1: " + text));
    // Without the choice of a special standard there is nothing to derive a branch from.
    EXPECT_THAT(Extraction(FilingBuilder().remove(choice::specialStandards.name))[branch], IsEmpty());

    const Extraction base{FilingBuilder()};
    EXPECT_THAT(base["microBilG"], IsEmpty());
    EXPECT_THAT(base["is.netIncome.calculated"], IsEmpty());
    // No fact stands behind this field, it follows from the entry point; line and column are
    // therefore 0.
    EXPECT_THAT(Extraction(FilingBuilder(EntryPoint::gaapMicroBilG)).values,
                Contains(FieldsAre("gaap:microBilG", 1, 1U, "1", 0U, 0U)));
    // The same 1000.00 gives no calculated field in the default version, as checked above.
    EXPECT_THAT(Extraction(FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3))["is.netIncome.calculated"],
                ElementsAre("1: 1000.00"));
}

TEST(ShareKeys, AreSummedExactlyWhileTheyStayBelowOne) {
    constexpr const char* exceedsOne = "170185122";
    constexpr const char* isNil = "170185123";
    constexpr const char* noFraction = "170105081";
    Item nilKey = shareKey(nil, nil);
    // Here the tuple itself is nil as well, not just the two numbers in it.
    nilKey.value = nil;
    Item twoNumerators = shareKey("1", "2");
    twoNumerators.children.push_back(twoNumerators.children.front());

    // The sums are exact and reduced: 1/2 + 1/4 gives 3/4, and 010/100 gives 1/10. A total of
    // exactly one, 1/3 + 2/3, yields no sum but no finding either, while 1/1 with 3/2 is reported.
    // A zero denominator is reported and left out, so 1/8 remains. A key with two numerators or a
    // nil denominator is left out without one of these findings.
    const struct {
        std::vector<Item> keys;
        Value sum;
        std::vector<std::string> codes = {};
    } cases[] = {
        {{shareKey("1", "2"), shareKey("1", "4")}, "3/4"},
        {{shareKey("010", "100")}, "1/10"},
        {{shareKey("0", "5")}, "0/1"},
        {{}, nil},
        {{shareKey("1", "3"), shareKey("2", "3")}, nil},
        {{shareKey("1", "1"), shareKey("3", "2")}, nil, {exceedsOne}},
        {{shareKey("1", "0"), shareKey("1", "8")}, "1/8", {noFraction}},
        {{twoNumerators, shareKey("1", nil), shareKey("1", "8")}, "1/8"},
        {{nilKey}, nil, {isNil}},
    };
    for (const auto& [keys, sum, codes] : cases) {
        FilingBuilder filing;
        // Each key gets a shareholder of its own, so the sum runs across tuples, yet it is
        // expected in row 1.
        for (const Item& key : keys)
            filing.add(shareholder({key}));
        SCOPED_TRACE(filing.xml());
        const Extraction run(filing);

        using Rows = std::vector<std::string>;
        EXPECT_EQ(run[partner + ".ShareDivideKey.Sum"], sum ? Rows{"1: " + *sum} : Rows{});
        EXPECT_EQ(run[partner + ".ShareDivideKey.Sum.isLessThanOne"], sum ? Rows{"1: 1"} : Rows{});
        // Comparing counts also catches a code that the case does not list or that is reported
        // twice. Other findings in the run do not matter.
        for (const char* code : {exceedsOne, isNil, noFraction})
            EXPECT_EQ(std::ranges::count(run.codes(), code), std::ranges::count(codes, code)) << code;
    }
}

} // namespace
} // namespace tarmeko_7_43::test
