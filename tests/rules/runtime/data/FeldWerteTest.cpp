/*
 * Exercises the store of field values and the helpers that answer questions about it: which
 * repetitions exist, which of them a semantic key names, whether an instance is relevant, and
 * which fields become mandatory. Values go in under group indices, and the group index derived
 * from them serves the key lookups and iterations. The last tests leave the store aside and look
 * at key spelling, the numbering of Usbs and local mandatory conditions. They share the metadata
 * of one small test data type.
 */
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IterationStateGenerator.h"
#include "rules/runtime/data/MetaLokalePflichtInfo.h"
#include "rules/runtime/data/Relevance.h"
#include "tests/rules/runtime/support/Testdatenart.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace ombrelrules_45_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const IMetaDataValidierung& meta() {
    return anlagen().getMetaDataValidierung();
}

// Each test gets a fresh fixture, so values, exclusions and a partial check do not carry over.
struct FeldWerteTest : testing::Test {
    DarstellungsKonfiguration darstellung{'.', {}, 2000};
    // Must stay behind darstellung: members are initialised in the order of their declaration, and
    // the store takes it as an argument.
    FeldWerte store{meta(), darstellung};

    // Displayed and stored form are the same here; the tests that need them apart call addWert
    // directly.
    void add(const std::string& name, Indices indices, const std::string& value, std::int32_t usb = 1) {
        store.addWert({name, std::move(indices), usb}, value, value);
    }
    // Names the repetition of Flaeche by key: the placeholder in the second index is replaced once
    // the key is found.
    static RtInternalIdentifier ertrag(SemanticIndexSpec key) {
        return {feld::flaecheErtrag, {1, semanticPlaceholder, 1}, 1, "", std::move(key)};
    }
};

TEST_F(FeldWerteTest, KeepsTheFirstValueInBothItsForms) {
    const RtInternalIdentifier id(feld::aktiva, {1, 1}, noUsb);
    store.addWert(id, "1,50", "1.50");
    // Ignored in both forms; otherwise getWert and getWertOderLeer could answer from different
    // calls.
    store.addWert(id, "2,00", "2.00");
    EXPECT_EQ(store.getWert(id), "1.50");
    EXPECT_EQ(store.getWertOderLeer(id), "1,50");
    EXPECT_FALSE(store.contains({feld::aktiva, {1, 2}, noUsb}));
}

TEST_F(FeldWerteTest, CountsRowsApartFromGroupRepetitions) {
    EXPECT_EQ(store.getMaxSemanticIndex(), 0);
    add(feld::flaecheErtrag, {2, 3, 7}, "1.00", 2);
    add(feld::anlageSumme, {4, 1}, "1.00", 2);
    add(feld::name, {1, 1}, "N", noUsb);

    // Place 0 is the Usb, place 1 takes 4 from anlageSumme and place 2 takes 3 from flaecheErtrag.
    // The 7 is a row, so it appears in getMaxSemanticIndex and leaves place 3 at 1.
    EXPECT_THAT((Indices{store.getMaxIndex(0), store.getMaxIndex(1), store.getMaxIndex(2), store.getMaxIndex(3)}),
                ElementsAre(2, 4, 3, 1));
    EXPECT_EQ(store.getMaxSemanticIndex(), 7);
    // Counts distinct indices, not the highest: Usb 2 holds Anlage 2 and 4, which makes two.
    EXPECT_EQ(store.countFirstIndices("Anlage", 2), 2);
    EXPECT_EQ(store.countFirstIndices("Anlage", 1), 0);
    EXPECT_EQ(store.maxUsbOfPaths({"Kontext", "Header"}), 0);
    EXPECT_EQ(store.getUsbCount(), 2);
}

TEST_F(FeldWerteTest, FindsARepetitionByItsKey) {
    // The value of flaecheArt is the key of its repetition, so "Bcd" now stands for index 2 within
    // Anlage 1.
    add(feld::flaecheArt, {1, 2, 1}, "Bcd");
    add(feld::flaecheErtrag, {1, 2, 1}, "7.00");
    add(feld::name, {1, 1}, "Bcd", noUsb);

    EXPECT_EQ(store.getWert(ertrag(SemanticIndexSpec("Bcd"))), "7.00");
    // A key may also be a field: its value "Bcd" is read first and then looked up like the literal
    // one.
    EXPECT_EQ(store.getWert(ertrag(SemanticIndexSpec(RtInternalIdentifier(feld::name, {1, 1}, noUsb)))), "7.00");
    // An unknown key yields a marker in the place of the repetition and leaves the other indices
    // alone; it does not throw.
    EXPECT_THAT(store.resolveSemanticIndex(ertrag(SemanticIndexSpec("A"))).getIndices(),
                ElementsAre(1, noRepetitionFound, 1));
}

TEST_F(FeldWerteTest, AnIterationRunsOverTheKeysOfEachPrefix) {
    add(feld::flaecheArt, {1, 1, 1}, "Bcd");
    add(feld::flaecheArt, {1, 2, 1}, "A");
    add(feld::flaecheArt, {3, 1, 1}, "A");
    // The range covers Anlage 1 to 5, but 2, 4 and 5 have no keys and produce no state. Within
    // Anlage 1 the keys come sorted, although "Bcd" was added before "A".
    const IterationInterval interval({1, 1, semanticLayer}, {1, 5, semanticLayer}, &store.getDataIndex(),
                                     {"/Anlage/Flaeche"}, &store);
    std::vector<std::string> seen;
    for (IterationStateGenerator states(interval); states.hasNext(); states.advance())
        seen.push_back(std::to_string(states.peek().getIndex(1)) + states.peek().getSemanticIndex());
    EXPECT_THAT(seen, ElementsAre("1A", "1Bcd", "3A"));
}

TEST_F(FeldWerteTest, AMissingKeyIsOnlyEmptyWhileAllKeysAreValid) {
    add(feld::flaecheArt, {1, 1, 1}, "A");
    // No repetition has this key, and as all keys are known, its value is certain to be empty,
    // which a rule may use.
    EXPECT_TRUE(isInstanceRelevant(ertrag(SemanticIndexSpec("Bcd")), store, false));

    // The excluded key might have been "Bcd", so its absence is no longer certain. "A" is still
    // found in repetition 1 and stays relevant.
    store.exclude({feld::flaecheArt, {1, 2, 1}, 1});
    EXPECT_FALSE(isInstanceRelevant(ertrag(SemanticIndexSpec("Bcd")), store, false));
    EXPECT_TRUE(isInstanceRelevant(ertrag(SemanticIndexSpec("A")), store, false));
}

TEST_F(FeldWerteTest, AnExcludedFieldTakesItsGroupsAlongOnlyUnderModellDV) {
    store.exclude({feld::flaecheErtrag, {1, 2, 1}, 1});
    EXPECT_FALSE(isInstanceRelevant({feld::flaecheErtrag, {1, 2, 1}, 1}, store, false));
    EXPECT_TRUE(isInstanceRelevant({"/Anlage", {1}, 1}, store, false));
    // The last argument switches to model DV, where a group is lost with an excluded field inside
    // it. Repetition 3 of Flaeche does not contain that field and stays relevant.
    EXPECT_FALSE(isInstanceRelevant({"/Anlage", {1}, 1}, store, true));
    EXPECT_TRUE(isInstanceRelevant({"/Anlage/Flaeche", {1, 3}, 1}, store, true));
}

TEST_F(FeldWerteTest, APartialCheckMakesOnlyWhatItNamesRelevant) {
    const RtInternalIdentifier everyRow(feld::flaecheErtrag, {1, 2, anyIndex}, 1);
    store.addRelevant(everyRow);
    // Enclosing groups are recorded for the same flag that isInstanceRelevant takes last; with
    // false they do not count under model DV, as the last expectation shows.
    store.addEnclosingGroups(everyRow, false);
    // Reverses the default: until now whatever is not excluded is relevant, from here on it must
    // have been named. Row 5 is covered by anyIndex, repetition 3 by nothing.
    store.setPartialCheck();
    EXPECT_TRUE(isInstanceRelevant({feld::flaecheErtrag, {1, 2, 5}, 1}, store, false));
    EXPECT_FALSE(isInstanceRelevant({feld::flaecheErtrag, {1, 3, 5}, 1}, store, false));
    EXPECT_TRUE(isInstanceRelevant({"/Anlage/Flaeche", {1, 2}, 1}, store, false));
    EXPECT_FALSE(isInstanceRelevant({"/Anlage/Flaeche", {1, 2}, 1}, store, true));
}

TEST_F(FeldWerteTest, OnlyALoneRepetitionWithoutKeyGetsTheDefault) {
    add(feld::flaecheErtrag, {1, 3, 1}, "1.00");
    add(feld::flaecheErtrag, {2, 1, 1}, "1.00");
    add(feld::flaecheErtrag, {2, 2, 1}, "1.00");
    add(feld::flaecheArt, {3, 1, 1}, "Bcd");
    // Anlage 1 has a single repetition without a key, number 3, and gets the default. Anlage 2 has
    // two, which one default could not tell apart, and Anlage 3 has its key already.
    EXPECT_THAT(store.getMissingIndexFieldDefaults(),
                ElementsAre(RtInternalIdentifier(feld::flaecheArt, {1, 3, 1}, noUsb)));
    // Each default is handed out once, so a second call finds nothing new.
    EXPECT_THAT(store.getMissingIndexFieldDefaults(), IsEmpty());
}

TEST(GroupIndex, SpellsEqualNumbersAlike) {
    const GroupIndex index(meta());
    // Numeric keys lose leading zeros, trailing decimal zeros and the sign of zero, but 100 keeps
    // its zeros because they stand before the point. Without this, "1.50" and "1.5" would name two
    // repetitions.
    const std::pair<const char*, const char*> cases[] = {{"007", "7"},   {"1.50", "1.5"}, {"100.00", "100"},
                                                         {"100", "100"}, {"-01.0", "-1"}, {"0", "0"},
                                                         {"0.00", "0"},  {"-0.0", "0"}};
    for (const auto& [value, key] : cases)
        EXPECT_EQ(index.normalizeKey(feld::aktiva, value), key) << value;
    EXPECT_EQ(index.normalizeKey(feld::name, "007"), "007");
}

RtInternalIdentifier nummer(std::int32_t anlage, std::int32_t usb) {
    return {feld::anlageNummer, {anlage, 1}, usb};
}

TEST(UsbZuordnung, NumbersUsbsInTheOrderOfTheirArrival) {
    UsbZuordnung usbs(meta());
    // 7 arrives first and becomes 1, 3 becomes 2, and the repeated 7 changes nothing.
    for (const std::int32_t usb : {7, 3, 7})
        usbs.registriere(nummer(1, usb), "");
    Indices intern;
    for (const std::int32_t usb : {7, 3, 9, anyIndex, noUsb})
        intern.push_back(usbs.internUsb(nummer(1, usb)));
    // The unregistered 9 gets the next number on being asked for, and externeUsb(3) finds it again
    // below. anyIndex and noUsb are no real Usbs and pass unchanged.
    EXPECT_THAT(intern, ElementsAre(1, 2, 3, anyIndex, noUsb));
    EXPECT_EQ(usbs.internUsb({feld::name, {1, 1}, 8}), 8);
    EXPECT_EQ(usbs.externeUsb("Anlage", 3), 9);
    // A number that was not assigned falls back to 1.
    EXPECT_EQ(usbs.externeUsb("Anlage", 5), 1);
    EXPECT_FALSE(usbs.hatKonflikt());
}

TEST(UsbZuordnung, WithAnIndexFieldItsValueDecides) {
    // Makes the value of anlageNummer decide which Usbs of different Anlage repetitions belong
    // together, instead of their external numbers.
    Entwurf entwurf = anlagenEntwurf();
    std::ranges::find(entwurf.container, "/Anlage", &ContainerDeskriptor::pfadName)->usbIndexFeldName =
        "/Anlage/" + feld::anlageNummer;
    const auto datenart = entwurf.build();
    UsbZuordnung usbs(datenart->getMetaDataValidierung());
    usbs.registriere(nummer(1, 1), "40");
    usbs.registriere(nummer(1, 2), "50");
    usbs.registriere(nummer(2, 1), "50");

    // "40" became 1 and "50" became 2. Usb 1 of Anlage 2 carries "50" and so is 2 internally; the
    // way back needs the prefix, since external numbers differ between repetitions.
    EXPECT_EQ(usbs.internUsb({feld::anlageSumme, {2, 1}, 1}), 2);
    EXPECT_EQ(usbs.externeUsb(usbs.praefix(nummer(2, 0)), 2), 1);
    EXPECT_EQ(usbs.schluesselText(2), "50");
    EXPECT_THROW(usbs.registriere(nummer(3, 1), "x"), boost::bad_lexical_cast);
    EXPECT_FALSE(usbs.hatKonflikt());

    // A copy, because a conflict stays recorded and the two ways into one must be shown
    // separately: a Usb without a key here, and below a key given twice in the same Anlage.
    UsbZuordnung withoutKey = usbs;
    EXPECT_EQ(withoutKey.internUsb(nummer(2, 3)), 3);
    EXPECT_TRUE(withoutKey.hatKonflikt());
    usbs.registriere(nummer(1, 3), "40");
    EXPECT_TRUE(usbs.hatKonflikt());
}

TEST(MetaLokalePflichtInfo, MakesFieldsMandatoryWhereItsConditionsCoverAllThatIsGiven) {
    // The -1 is an open index taken from the given field, and "1-5" limits it: row 3 makes the
    // gesellschafterId of row 3 mandatory, row 6 lies outside.
    const MetaLokalePflichtInfo info(meta(), {{feld::einlage, {1, -1}}}, {{feld::gesellschafterId, {1, -1}}}, "1-1",
                                     "1-5");
    const auto mandatoryFor = [&](const std::set<RtInternalIdentifier>& given) {
        std::set<RtInternalIdentifier> mandatory;
        info.ermittlePflichtfelder(given, noUsb, mandatory);
        return mandatory;
    };
    EXPECT_THAT(mandatoryFor({{feld::einlage, {1, 3}, noUsb}}),
                ElementsAre(RtInternalIdentifier(feld::gesellschafterId, {1, 3}, noUsb)));
    EXPECT_THAT(mandatoryFor({{feld::einlage, {1, 6}, noUsb}}), IsEmpty());
    // entnahme is given in the same row but is not among the conditions, so nothing becomes
    // mandatory.
    EXPECT_THAT(mandatoryFor({{feld::einlage, {1, 3}, noUsb}, {feld::entnahme, {1, 3}, noUsb}}), IsEmpty());

    EXPECT_EQ(leseIndexBereich(""), IndexBereich());
    EXPECT_THROW(leseIndexBereich("7"), boost::bad_lexical_cast);
}

} // namespace
} // namespace ombrelrules_45_0::test
