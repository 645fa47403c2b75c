/*
 * Checks the "SortedData" query, which answers with a data set whose group instances are
 * renumbered by their sort keys. The tests adjust the draft or the data first and then call
 * sortiere, which builds the data kind, asks and prints the result. Faults in the data show up as
 * messages in ergebnis.
 */
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "tests/rules/runtime/transfer/Notation.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;

class Sortierung : public Test {
protected:
    // Fields below "/Anlage/Z" carry three indices: the second numbers the instance of Z and is
    // what sorting changes, while the first and third stay as they are.
    Sortierung() {
        entwurf.container.push_back({.pfadName = "/Anlage/Z", .maxIndex = 9});
        entwurf.addFeld("/Anlage/Z/name", format::text);
        entwurf.addFeld("/Anlage/Z/n", format::anzahl, 3);
        entwurf.datenart.sortInfo = {{"/Anlage/Z", {{"name", SortOrder::ascending}}}};
    }

    /// Leaves `daten` as they were when the query fails.
    Texte sortiere() {
        const auto meta = mitDatentransfer(entwurf);
        // The cast passes the pointer under its interface type, not as an ErgebnisFacade*.
        const auto* const sortiert =
            ask<const IDaten*>(*meta, "SortedData", {daten.get(), static_cast<IErgebnis*>(&ergebnis)});
        // Reached only when ask did not throw. On success daten gives up its object without
        // deleting it, and the result gets an owner of its own in the next statement; a second
        // call therefore needs daten filled again.
        std::ignore = daten.release();
        return alsTexte(werteIn(*std::unique_ptr<const IDaten>(sortiert)));
    }

    Entwurf entwurf = anlagenEntwurf();
    ErgebnisFacade ergebnis;
    // Instance 1 has the key b, instance 4 has no name and instance 7 has the key a. It must stay
    // declared before daten, whose initializer reads it.
    const Texte bKeinerA{"/Anlage/Z/name[2,1,1]@1=b", "/Anlage/Z/n[2,1,1]@1=11",   "/Anlage/Z/n[2,1,3]@1=13",
                         "/Anlage/Z/n[2,4,2]@1=42",   "/Anlage/Z/name[2,7,1]@1=a", "/Anlage/Z/n[2,7,2]@1=72"};
    std::unique_ptr<IDaten> daten = datenAus(bKeinerA);
};

// Instance 7 (a) becomes 1, instance 1 (b) becomes 2 and the nameless 4 becomes 3. Rows keep their
// third index, gaps included: n[2,7,2] turns into n[2,1,2].
TEST_F(Sortierung, RenumbersInstancesByKeyAndKeepsAllTheirRows) {
    EXPECT_THAT(sortiere(), UnorderedElementsAre("/Anlage/Z/name[2,1,1]@1=a", "/Anlage/Z/n[2,1,2]@1=72",
                                                 "/Anlage/Z/name[2,2,1]@1=b", "/Anlage/Z/n[2,2,1]@1=11",
                                                 "/Anlage/Z/n[2,2,3]@1=13", "/Anlage/Z/n[2,3,2]@1=42"));
}

TEST_F(Sortierung, PutsAMissingKeyLastAlsoWhenDescending) {
    entwurf.datenart.sortInfo = {{"/Anlage/Z", {{"name", SortOrder::descending}}}};
    EXPECT_THAT(sortiere(),
                IsSupersetOf({"/Anlage/Z/name[2,1,1]@1=b", "/Anlage/Z/name[2,2,1]@1=a", "/Anlage/Z/n[2,3,2]@1=42"}));
}

// No instance has a name, so n decides, compared as a number: 9 comes before 10, which text order
// would reverse. Instances 2 and 3 tie at 9 and keep their order; the 0 in the second row of
// instance 3 does not count.
TEST_F(Sortierung, BreaksTiesByTheNextKeyInItsFormatAndThenByTheOldOrder) {
    entwurf.datenart.sortInfo["/Anlage/Z"].emplace_back("n", SortOrder::ascending);
    daten = datenAus(
        {"/Anlage/Z/n[1,1,1]@1=10", "/Anlage/Z/n[1,2,1]@1=9", "/Anlage/Z/n[1,3,1]@1=9", "/Anlage/Z/n[1,3,2]@1=0"});
    EXPECT_THAT(sortiere(), UnorderedElementsAre("/Anlage/Z/n[1,1,1]@1=9", "/Anlage/Z/n[1,2,1]@1=9",
                                                 "/Anlage/Z/n[1,2,2]@1=0", "/Anlage/Z/n[1,3,1]@1=10"));
}

// Instance 2 becomes 1 under both Usb values; sorted together, a and b would have become 1 and 2.
// The einlage field is in no sorted group and keeps its 7.
TEST_F(Sortierung, SortsEachUsbByItselfAndLeavesOtherGroupsAlone) {
    daten = datenAus({"/Anlage/Z/name[1,2,1]@1=b", "name[1,2,1]@3=a", "/Kontext/hgb/gaap:einlage[1,7]=1.00"});
    EXPECT_THAT(sortiere(), UnorderedElementsAre("/Anlage/Z/name[1,1,1]@1=b", "name[1,1,1]@3=a",
                                                 "/Kontext/hgb/gaap:einlage[1,7]=1.00"));
}

// X is stored at the group itself, at "/G[1]", and has to follow name b from instance 1 to 2.
TEST_F(Sortierung, MovesTheValueOfAGroupWithItsFields) {
    entwurf = {.datenart = {.modellDV = true, .sortInfo = {{"/G", {{"name", SortOrder::ascending}}}}},
               .container = {{"/G", 9}}};
    entwurf.addFeld("/G/name", format::text);
    daten = datenAus({"/G[1]=X", "/G/name[1,1]=b", "/G/name[2,1]=a"});
    EXPECT_THAT(sortiere(), UnorderedElementsAre("/G/name[1,1]=a", "/G[2]=X", "/G/name[2,1]=b"));
}

// "x" is no number for n, so one message is reported and the old indices all remain.
TEST_F(Sortierung, GivesFaultyDataBackUnsorted) {
    daten->addWert(instanz("/Anlage/Z/n[1,1,1]@1"), "x");
    EXPECT_THAT(sortiere(), IsSupersetOf(bKeinerA));
    EXPECT_EQ(ergebnis.getMeldungen().size(), 1U);
}

// "/Fremd/f" is not in the draft, yet it passes through without a message because nothing is to be
// sorted.
TEST_F(Sortierung, ChecksNothingWithoutASortOrder) {
    entwurf.datenart.sortInfo.clear();
    daten = datenAus({"/Fremd/f[1,1]=x"});
    EXPECT_THAT(sortiere(), ElementsAre("/Fremd/f[1,1]=x"));
    EXPECT_THAT(ergebnis.getMeldungen(), IsEmpty());
}

// The exception leaves sortiere before the release, so daten still owns its object and can be read
// afterwards.
TEST_F(Sortierung, LeavesTheCallerItsDataWhenItFails) {
    entwurf.container.push_back({.pfadName = "/Flach"});
    entwurf.addFeld("/Flach/f", format::text);
    daten->addWert(instanz("/Flach/f[1]"), "x");
    EXPECT_THAT([&] { sortiere(); },
                ThrowsMessage<std::runtime_error>("Entity '/Flach/f' was not found in the generated code."));
    EXPECT_THAT(alsTexte(werteIn(*daten)), IsSupersetOf(bKeinerA));
}

} // namespace
} // namespace ombrelrules_45_0::test
