/*
 * Checks how transfer entries turn a commercial balance sheet into a tax one. An entry names a
 * target position and an amount; evaluation adds the amount to the fact there, fills a nil fact or
 * creates a new one. Tests put entries into a builder and open it as Transferred, which evaluates
 * at once, then compare the sink's codes, the recorded results and the values of the facts.
 * Changed values must show both in the fact objects and in the document.
 */
#include "reader/Core/Xml/VytNodeUserData.h"
#include "tests/plugins/quorvel/common/reader/Core/Filing/OpenFiling.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using Filing = FilingBuilder;

// Base construction opens the filing before the body evaluates it, so a test that holds one of
// these can go straight to the results. An evaluation that does not run fails the test here.
struct Transferred : OpenFiling {
    explicit Transferred(const Filing& filing) : OpenFiling(filing) { EXPECT_TRUE((*this)->evaluateTransfer()); }

    const TransferResults& results() { return (*this)->getTransferResults(); }

    /// The value of each fact of that name, after a check that the document says the same.
    std::vector<std::string> valuesOf(std::string_view name) const {
        std::vector<std::string> values;
        for (const Fact* fact : factsOf(name)) {
            // A fact keeps its value apart from the element's text, and a transfer has to update
            // both.
            EXPECT_EQ(textOf(*fact->getElement()), fact->getValue());
            values.push_back(toUtf8(fact->getValue()));
        }
        return values;
    }
};

// The target is passed on as written. Without a prefix it means a gaap position, so
// "bs.ass.fixAss" and "gaap:bs.ass.fixAss" are the same target, while "gcd:bs.ass" is unknown.
Item assets(std::string_view target, Value amount = "1") {
    return transferEntry("bsAss", target, std::move(amount));
}

// For AO and HAOE the evaluation declines and returns false. For HGBM it runs even without
// entries, and silently.
TEST(Transfer, IsEvaluatedOnceAndOnlyForACommercialBalanceSheet) {
    for (const char* standard : {"AO", "HAOE"})
        EXPECT_FALSE(OpenFiling(Filing().set(choice::accountingStandard(standard)))->evaluateTransfer());

    Transferred withoutEntries(Filing().set(choice::accountingStandard("HGBM")));
    EXPECT_TRUE(withoutEntries->isTaxBalanceSheetPresent());
    // The constructor has already evaluated, so the second call returns false. This keeps amounts
    // from being added twice.
    EXPECT_FALSE(withoutEntries->evaluateTransfer());
    EXPECT_THAT(withoutEntries.sink.findings, IsEmpty());
}

TEST(Transfer, ChangesFillsAndCreatesFacts) {
    // Two entries meet at the same position. The nil fact there counts as zero and receives 10 +
    // 1.5 + 0.5 = 12.00, where 1.5 is the change of the previous period carried in the first
    // entry.
    Item carriedForward = assets("gaap:bs.ass.fixAss", "10");
    carriedForward.children.push_back(flow("hbst.transfer.bsAss.changeValuePreviousPeriod", "1.5"));
    const Filing builder = Filing().transfer(
        {transferEntry("bsEqLiab", "bs.eqLiab.accruals", "7"), carriedForward, assets("bs.ass.fixAss", "0.5"),
         transferEntry("isChangeNetIncome", "is.netIncome", "-250.50"),
         transferEntry("netProfitUseRecogInTheIncomeStatement", "incomeUse.gainLoss", "3")});
    Transferred filing(builder);

    EXPECT_THAT(filing.sink.findings, IsEmpty());
    // The default 1000 with the entry's -250.50 gives 749.50. Negative amounts are added like
    // others.
    EXPECT_THAT(filing.valuesOf("is.netIncome"), ElementsAre("749.50"));
    EXPECT_TRUE(filing.results().changedFacts.contains(filing.nameOf("is.netIncome")));
    EXPECT_THAT(filing.valuesOf("bs.ass.fixAss"), ElementsAre("12.00"));
    EXPECT_TRUE(filing.results().filledNilFacts.contains(filing.nameOf("bs.ass.fixAss")));
    EXPECT_THAT(filing.valuesOf("bs.eqLiab.accruals"), ElementsAre("7.00"));
    // This position is reported over a duration, so it gets context D, whereas the accruals below
    // get the instant of the balance-sheet date.
    EXPECT_EQ(filing.factsOf("incomeUse.gainLoss").front()->getContextRef(), u"D");

    // A created fact must be usable like one that was read: it has a context, a unit, a place
    // among the top-level facts and an entry in the index of facts with the same context and unit.
    const Fact& created = *filing.results().createdFacts.findFirst(filing.nameOf("bs.eqLiab.accruals"));
    EXPECT_EQ(created.getContext(), filing->getContexts().getComplementaryInstantContext());
    EXPECT_EQ(created.getUnit(), filing->getInstance().getUnit(u"EUR"));
    EXPECT_EQ(created.getParentElement(), filing->getInstance().getTopLevelFacts().front()->getParentElement());
    // The new element had no line in the source, so it takes that of the entry's name, and a
    // message about the fact leads the reader to its cause.
    EXPECT_EQ(getNodeLine(*created.getElement()), builder.lineOf("hbst.transfer.bsEqLiab.name"));
    EXPECT_TRUE(filing->getInstance().getFactsOfSameContextAndUnit(created).contains(filing.nameOf("bs.eqLiab")));
}

// The position is a member of a tuple, so the fact may not stand at the top level itself. It is
// the tuple that sits beside the other top-level facts.
TEST(Transfer, PutsANewFactIntoItsTuple) {
    Transferred filing(Filing().transfer({assets("bs.ass.otherAssets.value")}));
    const DOMElement& tuple = *filing.factsOf("bs.ass.otherAssets.value").front()->getParentElement();
    EXPECT_EQ(QualifiedName::of(tuple), filing.nameOf("bs.ass.otherAssets"));
    EXPECT_EQ(getParentElement(tuple), filing->getInstance().getTopLevelFacts().front()->getParentElement());
}

// The added unit has a different id in both calls. With the measure EUR it equals the existing
// unit and the amount is added: 26000 + 1 = 26001.00. With USD the old fact stays as it is and a
// second one follows.
TEST(Transfer, TellsUnitsApartByTheirMeasures) {
    const auto valuesAfterAnEntryIn = [](std::string_view currency) {
        Item entry = assets("bs.ass");
        // Relies on transferEntry putting the amount last among the children, as the unit belongs
        // to the amount.
        entry.children.back().unit = "other";
        const std::string unit =
            logText("<xbrli:unit id='other'><xbrli:measure>iso4217:", currency, "</xbrli:measure></xbrli:unit>");
        return Transferred(Filing().transfer({entry}).addXml(unit)).valuesOf("bs.ass");
    };
    EXPECT_THAT(valuesAfterAnEntryIn("EUR"), ElementsAre("26001.00"));
    EXPECT_THAT(valuesAfterAnEntryIn("USD"), ElementsAre("26000.00", "1.00"));
}

// The second entry is readable, yet it does not rescue the sum. The target gets an error text in
// place of a number, because a total without the first amount would look right and be wrong. The
// fault is reported once.
TEST(Transfer, AnUnreadableAmountSpoilsItsTarget) {
    Transferred filing(Filing().transfer({assets("bs.ass", ".5"), assets("bs.ass")}));
    EXPECT_THAT(filing.sink.codes(), ElementsAre("170105081"));
    EXPECT_THAT(filing.valuesOf("bs.ass"), ElementsAre("Ungueltiger Wert"));
}

// Rows differ in what is wrong with the entry, and an entry can be wrong in two ways: an empty
// tuple lacks both its name and its amount and gives both codes. The last row has no code, yet
// nothing may change there either.
TEST(Transfer, AFaultyEntryChangesNothing) {
    const struct {
        Filing filing;
        std::vector<std::string> codes;
    } cases[] = {
        {Filing().transfer({assets("")}), {"170145128"}},
        {Filing().transfer({assets("bs.ass", nil)}), {"170145129"}},
        {Filing().transfer({tuple("hbst.transfer.bsAss", {})}), {"170145128", "170145129"}},
        {Filing().transfer({assets("bs.unknown")}), {"170145086"}},
        {Filing().transfer({assets("gcd:bs.ass")}), {"170145086"}},
        {Filing().transfer({assets("bs.eqLiab.equity")}), {"170145087"}},
        {Filing().transfer({assets("bs.ass.otherAssets.name")}), {"170145088"}},
        {Filing().transfer({assets("nt.text")}), {"170145088", "170145087"}},
        {Filing().transfer({assets("bs.ass").in(previousYear())}), {"170145090", "170145090"}},
        {Filing(EntryPoint::fi)
             .transfer({transferEntry("netProfitUseRecogInTheIncomeStatement", "isBanks.gainLoss", "1")}),
         {"170145127"}},
        // An instant has no context without a balance-sheet date.
        {Filing().transfer({assets("bs.ass")}).remove("genInfo.report.period.balSheetClosingDate"), {}},
    };
    for (const auto& [builder, codes] : cases) {
        // Construction also expects the evaluation to return true, so a faulty entry does not make
        // the transfer count as not run.
        Transferred filing(builder);
        EXPECT_EQ(filing.sink.codes(), codes);
        EXPECT_TRUE(filing.results().changedFacts.empty() && filing.results().createdFacts.empty());
    }
}

// The two amounts cancel out, 1 - 1 = 0, so the target keeps its value. The default filing gets a
// finding for that, the same entries under 5.3 do not.
TEST(Transfer, MustChangeSomethingFromVersion6_6On) {
    const std::vector entries{assets("bs.ass", "1"), assets("bs.ass", "-1")};
    EXPECT_THAT(Transferred(Filing().transfer(entries)).sink.codes(), ElementsAre("170145132"));
    EXPECT_THAT(Transferred(Filing(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3).transfer(entries)).sink.findings,
                IsEmpty());
}

} // namespace
} // namespace tarmeko_7_43::test
