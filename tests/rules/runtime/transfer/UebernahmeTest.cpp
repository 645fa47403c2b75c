/*
 * Checks the two queries that carry data over, "DatenuebernahmeInnerhalbVonVZ" and
 * "EinfuelldatenAusVorjahr". Both read a data set, answer with lists of assignments from source to
 * target fields and put the values they do not take into abgelehnt. One test compares accepted and
 * rejected fields, the other the error texts for wrong parameters.
 */
#include "tests/rules/runtime/support/TestDefdaten.h"
#include "tests/rules/runtime/transfer/Notation.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;

class Uebernahme : public Test {
protected:
    const std::unique_ptr<MetaDatenartVZApp> meta = mitDatentransfer(anlagenEntwurf());
    TestDefdaten finanzaemter;
    // Typed as the interface, so that the parameter lists carry that type and not TestDefdaten*.
    IDefdatenSteuernummer* const defdaten = &finanzaemter;
    IdentifierWerte abgelehnt;
};

TEST_F(Uebernahme, KeepsBackWhatTheDataKindDoesNotAccept) {
    // Among the reasons are an unknown name, a value that is no number, one index too many, an
    // index of 0, a missing Usb and a Usb on a field that takes none.
    const Texte unpassend{"fremd[1,1]=1",          "anlageNummer[1,1]@1=x",   "anlageNummer[1,1,1]@1=1",
                          "anlageNummer[0,1]@1=1", "anlageNummer[6,1]@1=1",   "anlageNummer[1,1]=1",
                          "anlageNummer[1,1]@4=1", "gaap:bs.ass[1,1]@1=1.00", "gcd:steuernummer[1,1]=9181081508156"};
    const auto daten = datenAus(unpassend);
    // These two are accepted and mark the limits: first index 5 and Usb 3 pass, while 6 and 4 are
    // refused above.
    daten->addWert(instanz("/Anlage/anlageNummer[5,1]@3"), "7");
    daten->addWert(instanz("gaap:einlage[1,2]"), "1.00");

    IdentifierWerte ungelesen;
    // The previous-year query takes one parameter more, a second map in second place.
    const std::pair<const char*, MetaParameter> abfragen[] = {
        {"DatenuebernahmeInnerhalbVonVZ", {daten.get(), defdaten, &abgelehnt}},
        {"EinfuelldatenAusVorjahr", {daten.get(), &ungelesen, defdaten, &abgelehnt}},
    };
    for (const auto& [key, parameter] : abfragen) {
        // Both queries fill the same map; without clearing, entries of the first could hide a gap
        // in the second.
        abgelehnt.clear();
        const auto listen = ask<std::vector<Zuordnungen>>(*meta, key, parameter);
        // Checked here because alsTexte flattens the lists.
        EXPECT_THAT(listen, Each(SizeIs(1)));
        EXPECT_THAT(alsTexte(listen),
                    UnorderedElementsAre("1: /Anlage/anlageNummer[5,1]@3 -> /Anlage/anlageNummer[5,1]@3=7",
                                         "1: gaap:einlage[1,2] -> gaap:einlage[1,2]=1.00"));
        EXPECT_THAT(alsTexte(abgelehnt), UnorderedElementsAreArray(unpassend));
    }
}

TEST_F(Uebernahme, NamesTheParameterThatIsWrong) {
    const auto daten = datenAus({});
    EXPECT_THAT(errorOf(*meta, "EinfuelldatenAusVorjahr"), EndsWith("muss 4 sein"));
    // The empty braces pass a parameter without a value, which is reported as null and not as a
    // wrong type.
    EXPECT_THAT(errorOf(*meta, "EinfuelldatenAusVorjahr", {daten.get(), {}, defdaten, &abgelehnt}),
                EndsWith("duerfen nicht null sein."));
    EXPECT_EQ(
        errorOf(*meta, "EinfuelldatenAusVorjahr", {daten.get(), 1, defdaten, &abgelehnt}),
        "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein.");
    EXPECT_THAT(errorOf(*meta, "DatenuebernahmeInnerhalbVonVZ"), EndsWith("muss 3 sein."));
    // The cast gives the null its proper pointer type, so this case is about the null alone.
    EXPECT_THAT(errorOf(*meta, "DatenuebernahmeInnerhalbVonVZ", {static_cast<IDaten*>(nullptr), defdaten, &abgelehnt}),
                StartsWith("Der erste"));
    EXPECT_THAT(errorOf(*meta, "DatenuebernahmeInnerhalbVonVZ", {daten.get(), 1, &abgelehnt}),
                EndsWith("IDefdatenSteuernummer sein."));
}

} // namespace
} // namespace ombrelrules_45_0::test
