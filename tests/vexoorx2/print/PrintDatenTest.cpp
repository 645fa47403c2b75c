/*
 * Checks that creating a `PrintDaten` view sorts and renumbers the occurrences in the block
 * itself, and that the view then answers questions from the meta data. Tests change `entwurf` or
 * `block` and call `view()`, which builds fresh meta data from the draft. Changes to the draft
 * therefore take effect only with the next view, while the block is shared between the fixture and
 * its views.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "vexoorx2/print/entry/PrintDaten.h"

namespace vexo::orx2 {
namespace {

using namespace testing;
using namespace test::sample;

const std::string artPath = "/Anlage/Flaeche/" + feld::flaecheArt;
const std::string ertragPath = "/Anlage/Flaeche/" + feld::flaecheErtrag;

class PrintDatenTest : public test::HostedTest {
protected:
    /// A view with the meta data as `entwurf` has them now.
    PrintDaten view() {
        // The view receives a raw pointer to this object, and the next call replaces it, so only
        // the newest view may be used.
        meta = entwurf.build();
        return {block, {.meta = meta.get()}};
    }

    /// The occurrences of a group /G, each with an index value ("-" for none) and a letter in the order given, as they
    /// stand afterwards: "1b 2a".
    std::string order(const rules::FormatDaten& format, const std::vector<std::string>& indexValues) {
        entwurf = {.container = {{.pfadName = "/G", .maxIndex = 9, .indexFeldNamen = "Nr"}}};
        entwurf.addFeld("/G/Nr", format);
        entwurf.addFeld("/G/Text", format::text);
        block = ORXDaten();
        for (std::int32_t index = 1; const auto& value : indexValues) {
            // An occurrence marked "-" still gets its text below, so it exists in the block but
            // has no index value.
            if (value != "-")
                block.addWert(ORXIdentifier("/G/Nr", {index, 1}), value);
            // The letter records the original position, 'a' for the first, so it shows where an
            // occurrence has moved.
            block.addWert(ORXIdentifier("/G/Text", {index, 1}), {static_cast<char>('a' + index - 1)});
            ++index;
        }
        // The view itself is dropped; creating it is what renumbers the block read below.
        view();

        std::string result;
        for (const auto& [field, value] : block.getFeldWerte())
            if (field.getName() == "/G/Text")
                result += (result.empty() ? "" : " ") + std::to_string(field.getIndizes().front()) + value;
        return result;
    }

    Entwurf entwurf = anlagenEntwurf();
    std::unique_ptr<rules::MetaDatenartVZApp> meta;
    ORXDaten block;
};

TEST_F(PrintDatenTest, OrdersOccurrencesByTheirIndexValue) {
    // As numbers 9 < 10 < 100, so b comes first; as text "10" < "100" < "9", so the next line
    // expects a, c, b.
    EXPECT_EQ(order(format::anzahl, {"10", "9", "100"}), "1b 2a 3c");
    EXPECT_EQ(order(format::text, {"10", "9", "100"}), "1a 2c 3b");
    // An enumeration numbers by the position of the key and may leave gaps: A takes 1 and Ä takes
    // 3, with 2 left for Bcd.
    EXPECT_EQ(order(format::art, {"Ä", "A"}), "1b 3a");
    EXPECT_EQ(order(format::art, {"Bcd", "-"}), "1b 2a") << "the substitute is A";
    // The substitute is also stored in the block, as the value of the occurrence that had none.
    EXPECT_EQ(block.getWert(ORXIdentifier("/G/Nr", {1, 1})), "A");
    EXPECT_THROW(order(format::anzahl, {"1", "x"}), std::bad_cast);
}

TEST_F(PrintDatenTest, LosesNoOccurrence) {
    // Equal values keep their original order, b before d, and occurrences without a value go to
    // the end.
    EXPECT_EQ(order(format::text, {"B", "A", "-", "A", "-"}), "1b 2d 3a 4c 5e");
    // Two occurrences cannot share a number, so the second A takes 2 and pushes Bcd to 3; the
    // unknown key comes last.
    EXPECT_EQ(order(format::art, {"fremd", "Bcd", "A", "A"}), "1c 2d 3b 4a");
}

TEST_F(PrintDatenTest, RenumbersWithinEachParentAndAssignsSubAreas) {
    // Level 0 selects the first index, so the sum stored at {2, 1} is found below with 2 as the
    // last part of its identifier.
    entwurf.getFeld(feld::anlageSumme).hierarchyLevel4UsbMapping = 0;
    block.addWert(ORXIdentifier("/Anlage/" + feld::anlageSumme, {2, 1}), "Summe");
    for (const std::int32_t anlage : {1, 2}) {
        // Occurrence 4 becomes 1 under either parent, and its fields move together; the deeper
        // index 7 is kept.
        block.addWert(ORXIdentifier(artPath, {anlage, 4, 1}), "A");
        block.addWert(ORXIdentifier(ertragPath, {anlage, 4, 7}), "Ertrag");
    }
    view();
    EXPECT_TRUE(block.existsWert(ORXIdentifier(ertragPath, {1, 1, 7})));
    EXPECT_TRUE(block.existsWert(ORXIdentifier(ertragPath, {2, 1, 7})));
    EXPECT_TRUE(block.existsWert(ORXIdentifier("/Anlage/" + feld::anlageSumme, {2, 1}, 2)));
    EXPECT_THAT(block.getFeldWerte(), SizeIs(5));
}

TEST_F(PrintDatenTest, AnswersFromTheMetaData) {
    const auto daten = view();
    const ORXIdentifier name("/Kontext/gcd/" + feld::name, {1, 1});
    const ORXIdentifier ertrag(ertragPath, {1, 1, 1});
    EXPECT_EQ(daten.hasMetaInfo(feld::name), name.getName());
    EXPECT_EQ(daten.getFeldtyp(ertrag), "GeldBetragMitCent");
    EXPECT_EQ(daten.getNachkommastellen(ertrag), 2);
    EXPECT_EQ(daten.getNachkommastellen(name), -1);
    EXPECT_EQ(daten.getFormat(name), "");
    EXPECT_EQ(daten.getOberflaechenwert(artPath, "Bcd"), "Bauland");
    EXPECT_THAT(log.lines(), IsEmpty());

    EXPECT_EQ(daten.getOberflaechenwert(artPath, "X"), "X");
    EXPECT_EQ(daten.getOberflaechenwert(feld::name, "X"), "X");
    EXPECT_EQ(daten.hasMetaInfo("fremd"), std::nullopt);
    // An unknown field yields 0, unlike the -1 of a known field without decimals. Only the first
    // two keys are logged; "x_intern" stays silent.
    for (const char* key : {"", "x", "x_intern"})
        EXPECT_EQ(daten.getNachkommastellen(ORXIdentifier(key, {1})), 0);
    EXPECT_THAT(log.lines(), ElementsAre("3 Schluesselwert 'X' ist fuer " + artPath + " nicht definiert",
                                         "2 Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + feld::name,
                                         "3 Meta-Informationen zum Feld  nicht gefunden",
                                         "3 Meta-Informationen zum Feld x nicht gefunden"));
}

TEST_F(PrintDatenTest, TheModelDecidesHowManyIndicesAFirstOccurrenceHas) {
    block.addWert(ORXIdentifier(artPath, {1, 1, 1}), "A");
    EXPECT_FALSE(view().existsWert(artPath));
    EXPECT_EQ(view().getDatenIterator(artPath), nullptr);

    // Now the path alone finds the value stored under three indices, and the bare field name no
    // longer resolves.
    entwurf.datenart.modellDV = true;
    EXPECT_TRUE(view().existsWert(artPath));
    EXPECT_EQ(view().getDatenIterator(artPath)->getWert(), "A");
    EXPECT_EQ(view().hasMetaInfo(feld::flaecheArt), std::nullopt);
}

TEST_F(PrintDatenTest, TheIndexFieldChoosesTheKeyNumber) {
    auto& ertrag = entwurf.getFeld(feld::flaecheErtrag);
    ertrag.indexFieldRequired4SbKzQuery = feld::flaecheArt;
    ertrag.sbKz = {{{1, 1, 1}, "17", "100"}, {{1, 2, 1}, "18", "200"}};
    auto daten = view();
    // Added after the view was made, and still seen by it. Bcd is the second key, so the entry for
    // {1, 2, 1} is chosen and gives 18/200, although the field asked for stands at {1, 1, 1}.
    block.addWert(ORXIdentifier(artPath, {1, 1, 1}), "Bcd");

    const ORXIdentifier field(ertragPath, {1, 1, 1});
    EXPECT_EQ(daten.getSbKzAttribut2(field) + '/' + daten.getSbKzAttribut(field), "18/200");
    daten.setKennzahlIgnoriert(true);
    EXPECT_EQ(daten.getSbKzAttribut2(field) + daten.getSbKzAttribut(field), "");
}

} // namespace
} // namespace vexo::orx2
