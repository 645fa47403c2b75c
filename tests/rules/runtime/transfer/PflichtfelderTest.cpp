/*
 * Checks the "PflichtFelder" query, which takes a set of given fields and answers with the
 * mandatory fields that go with them. The fixture marks fields as mandatory per form and for the
 * whole data kind; zu turns texts into the query's parameter and its answer back into texts.
 */
#include "rules/runtime/data/MetaLokalePflichtInfo.h"
#include "tests/rules/runtime/transfer/Notation.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;

class Pflichtfelder : public Test {
protected:
    // The values in vordruckPflichtfeld are first indices: anlageNummer is mandatory for 2 and 5,
    // flaecheArt for whichever occurs. The 1 in pflichtfeld counts when several forms are given.
    Pflichtfelder() {
        Entwurf entwurf = anlagenEntwurf();
        entwurf.getFeld(feld::anlageNummer).vordruckPflichtfeld = {2, 5};
        entwurf.getFeld(feld::anlageNummer).pflichtfeld = {1};
        entwurf.getFeld(feld::flaecheArt).vordruckPflichtfeld = {FeldDeskriptor::jederIndex};
        meta = mitDatentransfer(entwurf);
    }

    // Gives nullopt for no answer at all, which stays distinct from an empty list. Sorting frees
    // the expectations from the order of the answer.
    std::optional<Texte> zu(const Texte& gegeben) const {
        Feldliste felder;
        std::ranges::transform(gegeben, std::back_inserter(felder), instanz);
        const boost::any antwort = meta->getWertParams("PflichtFelder", {toIdentifierMenge(felder)});
        if (antwort.empty())
            return std::nullopt;
        Texte texte;
        for (const IIdentifier& feld : boost::any_cast<const Feldliste&>(antwort))
            texte.push_back(alsText(feld));
        std::ranges::sort(texte);
        return texte;
    }

    std::unique_ptr<MetaDatenartVZApp> meta;
};

// First index 3 is not in {2, 5}, so only flaecheArt is due. With 2 and 3 mixed there is no common
// index: flaecheArt gets 0, and anlageNummer is listed for both 2 and 5.
TEST_F(Pflichtfelder, OfOneFormGoByItsCommonFirstIndex) {
    EXPECT_EQ(zu({"anlageSumme[3,1]@2"}), Texte{"/Anlage/Flaeche/flaecheArt[3,0,0]@2"});
    EXPECT_EQ(zu({"/Anlage/anlageSumme[2,1]", "flaecheErtrag[2,1,1]@1"}),
              (Texte{"/Anlage/Flaeche/flaecheArt[2,0,0]@1", "/Anlage/anlageNummer[2,0]@1"}));
    EXPECT_EQ(zu({"anlageSumme[2,1]", "anlageSumme[3,1]"}),
              (Texte{"/Anlage/Flaeche/flaecheArt[0,0,0]", "/Anlage/anlageNummer[2,0]", "/Anlage/anlageNummer[5,0]"}));
}

// The Usb of the given field does not carry over here.
TEST_F(Pflichtfelder, OfSeveralFormsAreThoseOfTheDataKind) {
    EXPECT_EQ(zu({"anlageSumme[3,1]@2", "gaap:bs.ass[1,1]"}),
              (Texte{"/Anlage/anlageNummer[1,0]", "/Kontext/gcd/gcd:genInfo.company.id.name[0,0]"}));
}

// The -1 stands for the index of the given field: einlage[1,7] makes entnahme[1,7] mandatory.
TEST_F(Pflichtfelder, IncludeTheLocalOnes) {
    meta->setAdditivPflichtfeld(std::vector{MetaLokalePflichtInfo(
        meta->getMetaDataValidierung(), {{feld::einlage, {1, -1}}}, {{feld::entnahme, {1, -1}}}, "1-1", "1-9999")});
    EXPECT_THAT(zu({"gaap:einlage[1,7]"}), Optional(Contains("/Kontext/hgb/gaap:entnahme[1,7]")));
}

// No fields, an unknown field and two different Usb values give no answer, as do a missing
// parameter and one of the wrong type; none of them throws.
TEST_F(Pflichtfelder, AreNotAnsweredForUnsoundInput) {
    for (const Texte& gegeben : {Texte{}, Texte{"fremd[1,1]"}, Texte{"anlageSumme[1,1]@1", "anlageSumme[1,1]@2"}})
        EXPECT_EQ(zu(gegeben), std::nullopt);
    EXPECT_TRUE(meta->getWertParams("PflichtFelder", {}).empty());
    EXPECT_TRUE(meta->getWertParams("PflichtFelder", {1}).empty());
}

} // namespace
} // namespace ombrelrules_45_0::test
