/*
 * Feeds the adapters between the quorvel reader and the host by hand and compares what arrives in
 * the host's result object, data block, progress list and log. The fixture supplies the request,
 * the context and a recording log, so a test builds just the adapter it is about. Log lines are
 * compared by exact text and order, so a changed message or an extra line breaks these tests.
 */
#include "plugins/quorvel/adapters/VYTFeldInfoIteratorImpl.h"
#include "plugins/quorvel/adapters/VYTPruefErgebnisAdapter.h"
#include "plugins/quorvel/adapters/VYTReaderStatusObserverImpl.h"
#include "plugins/quorvel/adapters/VYTSteuerfallFeldWerte.h"
#include "tests/vexoorx2/support/HostedTest.h"

namespace vexo::tarmeko {
namespace {

using namespace testing;
namespace sample = test::sample;
using ReaderAdapters = test::HostedTest;

TEST_F(ReaderAdapters, AFindingCarriesItsPositionOnlyIfAllOfItIsKnown) {
    orx2::OrxErgebnisAdapter entries(request.options, addBlock(), sample::bilanz(), ergebnis);
    VYTPruefErgebnisAdapter findings(entries);
    findings.addFehler("170", "bs.ass", 3, 0, "T", "doc", 12, 7, "key");
    findings.addFehler("171", "", 0, 0, "T", "doc", 0, 7, "key");

    EXPECT_THAT(ergebnis.getFehler(),
                ElementsAre(FieldsAre("1", "bs.ass", "1", "3", "", _, "", "", "", "170", "[12,7] T"),
                            FieldsAre("1", "", "1", "1", "", _, "", "", "", "171", "T")));
    EXPECT_EQ(log.lines().at(1), "1 170, bs.ass, 3, 0");
}

TEST_F(ReaderAdapters, ValuesGoUnderTheirPathsAndIntoTheHeader) {
    auto& block = addBlock();
    VYTSteuerfallFeldWerte values(block, sample::bilanz());
    values.addFeldWert(sample::feld::aktiva, 1, 1, "first", 3, 4);
    values.addFeldWert(sample::feld::aktiva, 1, 1, "second", 5, 6);
    values.addFeldWert(sample::feld::ticket, 1, 1, "T", 0, 0);
    values.addFeldWert("ndh:DatenLieferant", 1, 1, "X", 0, 0);
    // An unknown field name throws and leaves no line in the log.
    EXPECT_THROW(values.addFeldWert("unbekannt", 1, 1, "", 0, 0), std::runtime_error);

    EXPECT_EQ(block.getWert(orx2::ORXIdentifier("/Kontext/hgb/gaap:bs.ass", {1, 1})), "first");
    EXPECT_THAT(block.getFeldWerte(), SizeIs(2));
    EXPECT_EQ(block.getHeaderText(), "T");
    EXPECT_EQ(block.getDatenLieferant(), "X");
    EXPECT_THAT(
        log.lines(),
        ElementsAre("3 Zeile 5 (Spalte 6): Feld gaap:bs.ass konnte nicht eingefügt werden. Doppelte Feldkennung.",
                    "1 Setze NutzdatenTicket T"));
}

TEST_F(ReaderAdapters, EachUpdateIsShownAndEachStepLoggedOnce) {
    // Runs before recordProgress, so this update is missing from both lists below.
    VYTReaderStatusObserverImpl(context).statusUpdate(1, "ohne Anzeige", 5);
    recordProgress();
    VYTReaderStatusObserverImpl observer(context);
    observer.statusUpdate(1, "a", 5);
    // Only the percentage differs from the call before: progress moves on to 10/100, but step 1 is
    // not logged a second time.
    observer.statusUpdate(1, "a", 10);
    observer.statusUpdate(2, "b", 40);

    EXPECT_THAT(progress, ElementsAre("10 0/100", "10 5/100", "10 10/100", "10 40/100"));
    EXPECT_THAT(log.lines(), ElementsAre("2 ReaderStatusUpdate: a 5%", "2 ReaderStatusUpdate: b 40%"));
}

TEST_F(ReaderAdapters, TheReaderIsAskedForAllFieldsAndTheSupplier) {
    VYTFeldInfoIteratorImpl fields(sample::anlagen());
    std::vector<std::string> names;
    for (; !fields.isDone(); fields.next())
        names.push_back(fields.current().getName());

    // The one extra name is the supplier, which comes after the fields of the draft.
    EXPECT_THAT(names, SizeIs(sample::anlagenEntwurf().felder.size() + 1));
    EXPECT_EQ(names.back(), "ndh:DatenLieferant");
    // Works even after the loop has run past the last field.
    EXPECT_EQ(fields.first()->getNameRef(), names.front());
}

} // namespace
} // namespace vexo::tarmeko
