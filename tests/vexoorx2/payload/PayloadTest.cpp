/*
 * Checks how payload values are addressed, stored, dumped and viewed, and the small helpers for
 * file names and numbers. An ORXIdentifier of path, indices and optional sub-area is the key under
 * which a block keeps its values, so its ordering and equality decide what replaces what.
 * Read-only views sit on top of a block and answer from it, while the path helpers turn the same
 * identifier into text.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "vexoorx2/payload/Feldpfad.h"
#include "vexoorx2/payload/ORXDatenWrapper.h"
#include "vexoorx2/payload/PayloadUtils.h"
#include "vexoorx2/payload/PrintNames.h"

namespace vexo::orx2 {
namespace {

using namespace testing;
namespace sample = test::sample;
using Id = ORXIdentifier;
using Payload = test::HostedTest;

TEST(Identifier, OrdersByKeyThenSubAreaThenIndices) {
    // Neighbours differ in one respect at a time where the path is equal: {1, 2} sorts before its
    // own extension {1, 2, 1}, and sub-area 3 sorts after {1, 3} although its indices {1, 1} are
    // smaller.
    const Id ascending[] = {{"/A", {9, 9}, 7}, {"/A/B", {1, 2}},    {"/A/B", {1, 2, 1}},
                            {"/A/B", {1, 3}},  {"/A/B", {1, 1}, 3}, {"/Ä", {1, 1}}};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_TRUE(ascending[i - 1] < ascending[i]) << i;
        EXPECT_TRUE(ascending[i] == *ascending[i].clone()) << i;
    }
}

TEST(Identifier, AlwaysHasAnIndex) {
    EXPECT_THROW(Id("/A", rules::Indices()), std::invalid_argument);
    // A path without a slash has no level that could supply an index.
    EXPECT_THROW(Id("A", Id::FirstOccurrence::indexPerLevel), std::invalid_argument);
    EXPECT_THAT(Id(nullptr).getIndizes(), ElementsAre(1, 1));
}

TEST(Identifier, TakesItsPathFromTheMetaData) {
    EXPECT_TRUE(Id(sample::feld::aktiva, sample::bilanz()) == Id("/Kontext/hgb/gaap:bs.ass", {1, 1, 1}));
    EXPECT_THAT(
        [] { Id("x", sample::bilanz()); },
        ThrowsMessage<std::runtime_error>(StrEq("Es liegen keine entsprechenden Meta-Informationen zum Feld \"x\" vor: "
                                                "Meta-Informationen zum Feld \"x\" koennen nicht geladen werden")));
}

TEST(Feldpfad, SpreadsTheIndicesOverTheLevels) {
    EXPECT_EQ(getFeldpfadMitIndizes(Id("/A/B/C", {1, 2, 3})), "/A[1]/B[2]/C[3]");
    // With fewer indices than levels, the first goes to the first level and the last to the last,
    // and the levels between get an asterisk. A single index belongs to the last level. With more
    // indices than levels the middle ones are left out, and a negative index is written as 0.
    EXPECT_EQ(getFeldpfadMitIndizes(Id("/A/B/C", {3, 4})), "/A[3]/B[*]/C[4]");
    EXPECT_EQ(getFeldpfadMitIndizes(Id("/A/B/C", {7})), "/A[*]/B[*]/C[7]");
    EXPECT_EQ(getFeldpfadMitIndizes(Id("/A/B", {-5, 8, -5})), "/A[0]/B[0]");
    EXPECT_EQ(getFeldpfadMitIndizes(Id("A", {1, 1})), "");

    // The short form keeps the last path element with the first and last index, so 5 disappears.
    EXPECT_EQ(getKurzFeldpfad(Id("/X/Y/Z", {2, 5, 7})), "Z/2.7");
    EXPECT_EQ(getKurzFeldpfad(Id("/X/Y/Z", {2, 7}, std::numeric_limits<std::int32_t>::min())), "Z/2.7@-2");
}

TEST_F(Payload, AddingReplacesAValueAndInsertingKeepsIt) {
    const Id feld("/A/B", {1, 2});
    auto& block = addBlock();
    EXPECT_TRUE(block.insertWert(feld, "first"));
    EXPECT_FALSE(block.insertWert(feld, "second"));
    EXPECT_EQ(block.getWert(feld), "first");
    block.addWert(feld, "third");
    EXPECT_EQ(block.getWert(feld), "third");
    // The sub-area is part of the key: the same path and indices with sub-area 1 are another
    // field.
    EXPECT_FALSE(block.existsWert(Id("/A/B", {1, 2}, 1)));
    EXPECT_TRUE(block.hasPfadelement("A"));
    // B is the field itself; just the elements above it count.
    EXPECT_FALSE(block.hasPfadelement("B"));

    auto copy = block;
    copy.addText("not compared");
    EXPECT_TRUE(copy == block);
    copy.setEmpfaenger("9198");
    EXPECT_FALSE(copy == block);
}

// The list of lines is matched in full, so a value turning up in the log would fail the test.
TEST_F(Payload, ItsDumpNamesTheFieldsButNoValues) {
    addBlock().addWert(Id("/A/B", {1, 2}), "secret");
    request.payload->dump();
    EXPECT_THAT(log.lines(),
                ElementsAre("2 ORXNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:",
                            "1 ORXNutzdatenListe  - 1. Nutzdatensatz:", "1 ORXDaten  Nutzdaten mit 1 Feldern.",
                            "1 ORXDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT"));
}

TEST(ReadOnlyViews, FillTheContainersAndRefuseToWrite) {
    const Id stNr("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1});
    ORXErklDaten block;
    // The view is made before the block is filled and still shows what is set afterwards.
    const auto view = makeReadOnlyView(block, sample::bilanz());
    block.setStNr("123");
    block.addPrivateKennnummer(stNr, "P");
    EXPECT_THROW(block.addPrivateKennnummer(stNr, "Q"), PrivateKennnummerFehler);

    // The cast result is copied into a non-const object, which is what allows the setter below to
    // be called at all; it then throws.
    auto declaration = dynamic_cast<const ORXErklDatenWrapper&>(*view);
    EXPECT_EQ(declaration.getWert(Id("/Kontext/hgb", {1, 1})), "x");
    EXPECT_EQ(declaration.getWert(stNr), "123");
    EXPECT_EQ(declaration.getPrivateKennnummer(stNr), "P");
    EXPECT_THROW(declaration.setAbsOrt("Bonn"), std::runtime_error);
}

TEST(PdfFileName, CarriesTheTicketOnlyAmongSeveralBlocksAndOnlyIfItIsHarmless) {
    using PrintUtils::getFullPdfFileName;
    // With a single block the name is returned as it is, placeholder included, and the ticket is
    // not examined.
    EXPECT_EQ(getFullPdfFileName("/out/%t.pdf", "../x", false), "/out/%t.pdf");
    EXPECT_EQ(getFullPdfFileName("/out/%t/%t.pdf", "T1", true), "/out/T1/T1.pdf");
    // Without a placeholder the ticket goes before the extension, or to the end if there is none.
    EXPECT_EQ(getFullPdfFileName("/out/Bilanz.pdf", "T1", true), "/out/Bilanz_T1.pdf");
    EXPECT_EQ(getFullPdfFileName("report", "Ä", true), "report_Ä");
    for (const auto* ticket : {"../x", "a\\b", "c:", "a\nb", ".", ".."})
        EXPECT_EQ(getFullPdfFileName("/out/%t/a.pdf", ticket, true), "") << ticket;
}

TEST(PayloadUtils, IgnoreForeignCharacters) {
    // The line break is skipped, which leaves eight characters with one padding sign: 3 + 2 = 5
    // bytes.
    EXPECT_EQ(berechneBase64Laenge("QUJD\r\nQU+="), 5);
    EXPECT_EQ(digitsOnly("198/113 ä/10010"), "19811310010");
    EXPECT_THAT(erzeugeKurzId({"A"}), MatchesRegex("[1-9B-NP-Z]{3}"));
}

} // namespace
} // namespace vexo::orx2
