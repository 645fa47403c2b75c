/*
 * Checks how a filing is opened: which faults are reported, when reading stops, and how contexts,
 * facts, profile and net income are then read from it. A test starts from the builder's default
 * filing, a sound one for the fiscal year 2022, and changes just the items it is about. set gives
 * an item a new content, add puts a further one beside it, and declare brings in a context without
 * a fact. Opening the builder through OpenFiling runs the checks and gathers their codes in its
 * sink, while the arrow operator leads on to the opened filing and its parts.
 */
#include "tests/plugins/quorvel/common/reader/Core/Filing/OpenFiling.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using Filing = FilingBuilder;

// Puts the common prefix before the position, so "fiscalYearEnd" becomes
// genInfo.report.period.fiscalYearEnd. The value may also be nil, which leaves the item in the
// filing but without a date.
Item date(std::string_view position, Value value) {
    return text(logText("genInfo.report.period.", position), std::move(value));
}

// The three dates fit together: the previous year ends on its own closing date, 2021-12-31, one
// day before the default year begins. Tests need them when contexts such as D-1 or I-1 are to be
// recognised as the previous period.
Filing withPreviousYear() {
    return Filing()
        .set(date("fiscalPreviousYearBegin", "2021-01-01"))
        .set(date("fiscalPreviousYearEnd", "2021-12-31"))
        .set(date("balSheetClosingDatePreviousYear", "2021-12-31"));
}

// Works for containers of pairs whose second part points to something with a name text. The ids
// come in the container's own order, so an ElementsAre on the result checks that order too. The
// pointers are followed without a null check.
std::vector<std::string> idsOf(const auto& contextsByAnything) {
    std::vector<std::string> ids;
    for (const auto& [key, context] : contextsByAnything)
        ids.push_back(toUtf8(context->getNameText()));
    return ids;
}

// A row is a default filing with one deviation. Rows with no codes matter as much as the others,
// because they fix what must not be reported, such as a longer year when the statement type is EB.
TEST(Tarmeko, ReportsFaultyBasicDataAndStopsWhereNothingCanBeChecked) {
    enum Sequel { goesOn, aborts };
    // The first rows turn on the default duration, 2022-01-01 to 2022-12-31. H starts on
    // 2022-07-01 but shares its end, so the two compete and opening aborts. A, B and Z end on
    // 2022-06-30 and are passed over. So are a context for 2023 that no fact uses and one for 2023
    // that has a scenario, although both end later.
    const struct {
        const char* name;
        // Holds the builder, not an opened filing. Opening happens in the loop with a sink per
        // row, so codes of one row cannot mix with those of the next.
        Filing filing;
        // Compared as a whole vector, so order and repetition count. The longer year, for example,
        // must give 170205119 twice.
        std::vector<std::string> codes;
        // Stated separately because the code alone does not decide it: 170115114 aborts when the
        // accounting standard is missing, but reading goes on when the statement type or the legal
        // status is.
        Sequel sequel;
    } cases[] = {
        {"a second context with the same end",
         Filing().add(text("nt.text").in(duration("H", "2022-07-01", "2022-12-31"))),
         {"170205118"},
         aborts},
        {"earlier, unused and table contexts do not compete",
         Filing()
             .add(text("nt.text").in(duration("A", "2022-01-01", "2022-06-30")))
             .add(text("nt.text").in(duration("B", "2022-04-01", "2022-06-30")))
             .add(text("nt.text").in(duration("Z", "2022-01-01", "2022-06-30")))
             .declare(duration("unused", "2023-01-01", "2023-12-31"))
             .add(flow("all", nil).in({"T", duration("", "2023-01-01", "2023-12-31").period, scheduleCell().scenario})),
         {},
         goesOn},
        {"no context without a scenario",
         Filing().declare({"D", fiscalYear().period, scheduleCell().scenario}),
         {"170205118"},
         aborts},
        {"a period that ends before it starts",
         Filing().declare(duration("D", "2023-01-01", "2022-12-31")),
         {"170205118"},
         aborts},
        {"a second balance-sheet date", Filing().add(date("balSheetClosingDate", nil)), {"170115076"}, aborts},
        {"a year that ends too early", Filing().set(date("fiscalYearEnd", "2022-12-30")), {"170205113"}, aborts},
        {"a year that begins too late", Filing().set(date("fiscalYearBegin", "2022-01-02")), {"170205112"}, aborts},
        {"an end without an order", Filing().set(date("fiscalYearEnd", "2022-12-31Z")), {"170205113"}, aborts},
        {"a second begin", Filing().add(date("fiscalYearBegin", nil)), {"170205116"}, aborts},
        {"a longer year, once for each duration context",
         Filing().set(date("fiscalYearEnd", "2023-06-30")),
         {"170205119", "170205119"},
         goesOn},
        {"a longer year of an opening balance sheet",
         Filing().set(date("fiscalYearEnd", "2023-06-30")).set(choice::statementType("EB")),
         {},
         goesOn},
        {"a previous year that is this one",
         Filing().set(date("fiscalPreviousYearBegin", "2022-01-01")).set(date("fiscalPreviousYearEnd", "2022-12-31")),
         {"170185130"},
         goesOn},

        {"no accounting standard", Filing().remove(choice::accountingStandard.name), {"170115114"}, aborts},
        {"a second standard that is nil",
         Filing().add(tuple(choice::accountingStandard.name, {choice::accountingStandard.option("HGBM", nil)})),
         {"170205116", "170205116"},
         aborts},
        {"a foreign standard", Filing().set(choice::accountingStandard("IFRS")), {"170115075"}, aborts},
        {"an unknown status", Filing().set(choice::reportStatus("other")), {"170115111"}, aborts},
        {"no statement type", Filing().remove(choice::statementType.name), {"170115114"}, goesOn},
        {"no legal status", Filing().remove(choice::legalStatus.name), {"170115114"}, goesOn},
        {"no special standard", Filing().remove(choice::specialStandards.name), {}, goesOn},
        {"a nil special standard",
         Filing().set(tuple(choice::specialStandards.name, {choice::specialStandards.option("K", nil)})),
         {"170115114"},
         goesOn},
        {"a bank that is something else too",
         Filing().set(choice::specialStandards("RKV", "K")),
         {"170115112"},
         aborts},
        {"a bank twice", Filing(EntryPoint::fi).set(choice::specialStandards("RKV", "RKV")), {}, goesOn},
        {"an industry in the core module", Filing().set(choice::specialStandards("K", "PBV")), {"170115117"}, aborts},
        {"the collected item, however often",
         Filing()
             .add(flow("is.netIncome.collItemChangeProfitHbst", nil))
             .add(flow("is.netIncome.collItemChangeProfitHbst", "1").in(previousYear())),
         {"170155121"},
         goesOn},
    };
    for (const auto& [name, builder, codes, sequel] : cases) {
        // The constructor returns even when opening is aborted, so the codes gathered up to that
        // point can still be compared.
        const OpenFiling filing(builder);
        EXPECT_EQ(filing.sink.codes(), codes) << name;
        EXPECT_EQ(filing.wasAborted(), sequel == aborts) << name;
    }
}

// Contexts are sorted by their content and by whether a fact uses them, not by their ids. The test
// therefore mixes equal contexts under two ids, a date that fits no period and a context without a
// fact.
TEST(Tarmeko, ClassifiesTheUsedContexts) {
    // Has the same dimension member as currentCell and differs in the period alone, which lets the
    // lookup from the previous to the current period be tested below.
    const Setting previousCell = cell({member("dim_taxTrans", "dim_taxBal")}, previousYear());
    const Setting currentCell = cell({member("dim_taxTrans", "dim_taxBal")});
    // Copies the cell and changes nothing but the id, so the filing holds two contexts of equal
    // content.
    Setting twin = currentCell;
    twin.id = "twin";
    // The default facts "all" and "grossCost.addition" go first, so that the exact id lists below
    // name the cells added here. "stray" is used by a fact but matches neither closing date;
    // "unused" lies on the closing date but has no fact. Neither may turn up in the lists.
    OpenFiling filing(withPreviousYear()
                          .remove("all")
                          .remove("grossCost.addition")
                          .add(flow("all", "1").in(currentCell))
                          .add(flow("all", "1").in(twin))
                          .add(flow("all", "1").in(previousCell))
                          .add(stock("bs.ass", "1").in(previousBalanceSheetDate()))
                          .add(stock("bs.ass", "1").in(instant("stray", "2022-06-30")))
                          .declare(instant("unused", "2022-12-31")));
    const FilingContexts& contexts = filing->getContexts();
    // Fetches the context object that the instance itself owns. The comparisons below are between
    // addresses, so a copy with the same content would fail them.
    const auto context = [&](std::u16string_view id) { return filing->getInstance().getContext(id); };

    EXPECT_EQ(&contexts.getReferenceContext(), context(u"D"));
    EXPECT_EQ(contexts.getComplementaryInstantContext(), context(u"I"));
    EXPECT_EQ(contexts.getPreviousYearInstantContext(), context(u"I-1"));
    EXPECT_THAT(idsOf(contexts.getReferenceContextsById()), ElementsAre("D", "D-dim_taxBal", "I", "twin"));
    EXPECT_THAT(idsOf(contexts.getRelevantContextsById()),
                ElementsAre("D", "D-1-dim_taxBal", "D-dim_taxBal", "I", "I-1", "twin"));

    // Asking for one of two equal contexts gives both, so facts are found together whichever id
    // they refer to. The previous cell stands alone, because its period differs.
    EXPECT_THAT(idsOf(contexts.findContextFacts(context(u"twin"))), ElementsAre("D-dim_taxBal", "twin"));
    EXPECT_THAT(idsOf(contexts.findContextFacts(context(u"D-1-dim_taxBal"))), ElementsAre("D-1-dim_taxBal"));
    // Goes from a previous-year cell to the current cells with the same dimension member, and
    // again finds both ids.
    EXPECT_THAT(idsOf(contexts.findCurrentContexts(context(u"D-1-dim_taxBal"))), ElementsAre("D-dim_taxBal", "twin"));
    EXPECT_THAT(idsOf(contexts.findContextFacts(context(u"stray"))), IsEmpty());
    // Null is a permitted argument and gives an empty result, just like a context that belongs to
    // neither period.
    EXPECT_THAT(idsOf(contexts.findContextFacts(nullptr)), IsEmpty());
}

// The date item is present but nil, which leaves no day to compare an instant with. The
// complementary context is then null, and bs.ass, reported at an instant, is no longer found
// although it is still in the document.
TEST(Tarmeko, WithoutABalanceSheetDateNoInstantIsInTheReferencePeriod) {
    OpenFiling filing(Filing().set(date("balSheetClosingDate", nil)));
    EXPECT_EQ(filing->getContexts().getComplementaryInstantContext(), nullptr);
    EXPECT_THAT(filing->getFacts().findFacts(filing.nameOf("bs.ass")), IsEmpty());
}

TEST(Tarmeko, FindsTheFactsOfTheReferencePeriod) {
    // A tuple with a choice group of its own inside, which gives the test a repeatable choice next
    // to the single ones.
    const Item partner = tuple("genInfo.company.id.shareholder",
                               {text("genInfo.company.id.shareholder.name", "A"), choice::partnerGroup("limPartner")});
    // Some additions lie in the previous year and must stay out of the results. The context
    // "equal" has an unfamiliar id but the current closing date, so its fact must be found.
    OpenFiling filing(withPreviousYear()
                          .add(stock("bs.ass", "1").in(previousBalanceSheetDate()))
                          .add(stock("bs.eqLiab.liab", "1").in(instant("equal", "2022-12-31")))
                          .add(choice::reportType("S").in(previousYear()))
                          .add(partner));
    const FilingFacts& facts = filing->getFacts();

    // The filing now holds bs.ass twice. The default one comes first in the document and is the
    // only one in the current period.
    EXPECT_THAT(facts.findFacts(filing.nameOf("bs.ass")), ElementsAre(filing.factsOf("bs.ass").front()));
    EXPECT_THAT(facts.findFacts(filing.nameOf("bs.eqLiab.liab")), SizeIs(1));
    EXPECT_THAT(facts.findFacts(filing.nameOf("all")), IsEmpty());
    EXPECT_THAT(facts.findFactsByConcept(filing.nameOf(partner.name)), SizeIs(2));
    // The option S was added in the previous year's context, so the one option of the current
    // period is left.
    EXPECT_THAT(namesOf(facts.findSingleChoiceFacts(filing.nameOf(choice::reportType.name))),
                ElementsAre(EndsWith(".JA")));
    EXPECT_THAT(facts.findRelevantFacts(filing.nameOf(choice::reportElements.name)), SizeIs(3));
    EXPECT_THAT(facts.getSingleChoiceGroups(), SizeIs(2));
    EXPECT_THAT(facts.getRepeatableChoiceGroups(), SizeIs(1));
}

// EUR is the id of a unit, so the contextRef of the added nt.text leads to no context. The option
// SB is added directly, without the choice tuple it belongs to.
TEST(Tarmeko, LeavesOutFactsWithoutAContextAndOptionsOutsideTheirChoice) {
    const Item option = choice::taxStatementType.option("SB");
    OpenFiling filing(Filing().add(option).addXml("<gaap:nt.text contextRef='EUR'>?</gaap:nt.text>"));
    const FilingFacts& facts = filing->getFacts();

    // Outside its tuple the option has no effect on the profile. It can still be found by name,
    // but the groups below must not contain it.
    EXPECT_FALSE(filing->getProfile().isSonderbilanz);
    EXPECT_THAT(facts.findFacts(filing.nameOf(option.name)), SizeIs(1));
    for (const auto* groups : {&facts.getPlainGroups(), &facts.getSingleChoiceGroups()})
        for (const FactIndex& group : *groups)
            EXPECT_FALSE(group.contains(filing.nameOf(option.name)) || group.contains(filing.nameOf("nt.text")));
}

// The nil option E is passed over, LSB is taken, and AB and EB after it are ignored without a
// finding. A second accounting standard, in contrast, is reported as a fault.
TEST(Tarmeko, OfSeveralChoicesTheFirstWithAValueCounts) {
    OpenFiling filing(Filing()
                          .set(tuple(choice::statementType.name, {choice::statementType.option("E", nil)}))
                          .add(choice::statementType("LSB"))
                          .add(choice::statementType("AB"))
                          .add(choice::statementType("EB")));
    EXPECT_EQ(filing->getProfile().statementType, StatementType::LSB);
    EXPECT_THAT(filing.sink.findings, IsEmpty());
}

TEST(Tarmeko, ReadsTheProfile) {
    // The braces are needed: with parentheses the line would declare a function named base instead
    // of opening a filing.
    OpenFiling base{Filing()};
    EXPECT_TRUE(base->getProfile().isFinalWithStatementType());
    EXPECT_TRUE(base->isTaxBalanceSheetPresent());
    EXPECT_FALSE(base->getProfile().isCoEntrepreneurship);
    EXPECT_EQ(base->getProfile().specialStandards.industryKind, Module::gaap);
    EXPECT_EQ(base->getProfile().specialStandards.text, "K");

    OpenFiling other(Filing(EntryPoint::braMicroBilG)
                         .set(choice::accountingStandard("HGBM"))
                         .set(choice::specialStandards("K", "PBV", "LUF", "PBV"))
                         .set(choice::statementType("ZW"))
                         .set(choice::taxStatementType("EB"))
                         .set(choice::legalStatus("MU")));
    const FilingProfile& profile = other->getProfile();
    EXPECT_FALSE(profile.isFinalWithStatementType());
    EXPECT_FALSE(other->isTaxBalanceSheetPresent());
    EXPECT_TRUE(profile.isErgaenzungsbilanz && profile.isCoEntrepreneurship && profile.isMicroBilG);
    EXPECT_EQ(profile.specialStandards.industryKind, Module::bra);
    // Four options go in, but K is no industry and PBV counts once however often it is given. The
    // result has its own order, not that of the document.
    EXPECT_THAT(profile.specialStandards.industries, ElementsAre(Industry::LUF, Industry::PBV));
    // The pattern must match the whole text and has room for three names, so the repeated PBV is
    // dropped here too. The outer quotation marks are absent, and whoever puts the text into a
    // message has to supply them.
    EXPECT_THAT(profile.specialStandards.text, MatchesRegex("[A-Z]+', '[A-Z]+' und '[A-Z]+"));
}

// The default net income is 1000. A loss on the assets side is taken off: 1000 - 200.5 = 799.50.
// If the loss is there twice, it is not counted at all and 1000.00 remains. A nil income or
// missing special standards give zero, which is still a valid amount.
TEST(Tarmeko, ComputesTheNetIncomeFromBothSidesOfTheBalanceSheet) {
    const Item loss = stock("bs.ass.deficitNotCoveredByCapital.lossUnlimitedLiablePartnerS.netIncome", "200.5");
    // The temporary filing lives until the whole expression is done, and the formatted text is
    // returned by value, so nothing refers to it afterwards.
    const auto netIncomeOf = [](const Filing& filing) { return OpenFiling(filing)->getNetIncome().format(2); };

    EXPECT_EQ(netIncomeOf(Filing().add(loss)), "799.50");
    EXPECT_EQ(netIncomeOf(Filing().add(loss).add(loss)), "1000.00");
    EXPECT_EQ(netIncomeOf(Filing().set(stock("bs.eqLiab.equity.netIncome", nil))), "0.00");
    EXPECT_EQ(netIncomeOf(Filing().remove(choice::specialStandards.name)), "0.00");

    // An amount needs a digit before the point. ".5" is not read as zero or as a half but makes
    // the result invalid and leaves one finding.
    OpenFiling unreadable(Filing().set(stock("bs.eqLiab.equity.netIncome", ".5")));
    EXPECT_FALSE(unreadable->getNetIncome().isValid());
    EXPECT_THAT(unreadable.sink.codes(), ElementsAre("170105081"));
}

} // namespace
} // namespace tarmeko_7_43::test
