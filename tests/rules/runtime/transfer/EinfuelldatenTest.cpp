/*
 * Tests how values of a source data kind are assigned to the fields of a target data kind. The
 * fixture is itself the IQuelldatenart that supplies definitions, candidates and a validator to
 * the source metadata, so a test steers a query by changing definitionen and angebot. fuelle()
 * passes source and target values as texts and returns the assignments as texts; fehlerBei() runs
 * the same query and returns its error. The tests without the fixture cover conditions and the
 * tools for field lists, indices and candidates.
 */
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/IQZValidator.h"
#include "rules/runtime/transfer/IQuelldatenart.h"
#include "tests/rules/runtime/transfer/Notation.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;
using enum Wiederholungsart;
using Operator = IfCondition::Operator;

/// Finds the value "falsch" wrong, and nothing else.
class Validator final : public IQZValidator {
    void checkAll(const IDaten& daten, const ApplikationsBedingungen&, IErgebnis& ergebnis, const ValidierungsModus&,
                  ILogger&) const override {
        for (const auto& [feld, wert] : werteIn(daten)) {
            if (wert == "falsch")
                ergebnis.addFehler("regel", "1", *feld, wert, Fehlerkategorie::WERT_FEHLER, {}, {}, {});
        }
    }
    void check(const IDaten&, const IdentifierMenge&, const ApplikationsBedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger&) const override {}
    const IMetaDatenartVZApp* getMeta() const override { return nullptr; }
    boost::any getProperty(std::string_view) const override { return {}; }
};

ZielGruppe nach(std::string_view zielFelder) {
    return {{{.zielFelder = leseFeldliste(zielFelder)}}};
}

/// A source with the one repeated group /L. Every definition gets the same candidates.
class Einfuelldaten : public Test, private IQuelldatenart {
protected:
    Einfuelldaten() {
        Entwurf zielEntwurf = bilanzEntwurf();
        zielEntwurf.addFeld("/Kontext/gcd/kurz", StringFormatDaten{.maxLaenge = 5, .metaMaxLaenge = 5});
        // The target comes first because quelle is constructed from it; being declared before
        // quelle, it is also destroyed later.
        ziel = mitDatentransfer(zielEntwurf);

        Entwurf entwurf;
        entwurf.addFeld("/L/vor", format::text);
        entwurf.addFeld("/L/nach", format::text);
        entwurf.addFeld("/L/a", format::betrag);
        entwurf.addFeld("/L/b", format::betrag);
        // Source amounts have a decimal comma and target amounts a point, so tests write 1,50 on
        // one side and 3.75 on the other.
        quelle = std::make_unique<MetaDatenartVZApp>(QuelldatenartDeskriptor{.dezimaltrenner = ','}, *ziel,
                                                     static_cast<const IQuelldatenart*>(this), entwurf.felder);
        quelle->setDatentransfer(standardDatentransfer());
    }

    // Definitions added after construction still count, because the getter returns this list by
    // reference. The result can dangle once another definition is added, so tests with several
    // definitions use it at once.
    ZuordnungsDefinition& definiere(std::string_view felder, Wiederholungsart art,
                                    const std::vector<ZielGruppe>& alternativen) {
        ZuordnungsDefinition& definition = definitionen.emplace_back();
        definition.quellGruppen = {{leseFeldliste(felder), art}};
        // A group becomes an alternative of its own; its position is the key used in
        // angebot.kandidaten.
        for (const ZielGruppe& gruppe : alternativen)
            definition.alternativen.push_back({gruppe});
        return definition;
    }

    Texte fuelle(const Texte& quellWerte, const Texte& zielWerte = {}) const {
        return alsTexte(ask<std::vector<Zuordnungen>>(*quelle, "ZuordnungEinfuelldaten",
                                                      {werteIn(*datenAus(quellWerte)), werteIn(*datenAus(zielWerte))}));
    }

    std::string fehlerBei(const Texte& quellWerte, const Texte& zielWerte = {}) const {
        return errorOf(*quelle, "ZuordnungEinfuelldaten",
                       {werteIn(*datenAus(quellWerte)), werteIn(*datenAus(zielWerte))});
    }

    std::unique_ptr<MetaDatenartVZApp> ziel;
    std::unique_ptr<MetaDatenartVZApp> quelle;
    std::vector<ZuordnungsDefinition> definitionen;
    // The target index 7 replaces an open -1, and alternative 0 may draw on the source indices 1,
    // 2 and 3.
    ZuordnungsKandidaten angebot{.zielIndex = 7, .kandidaten = {{0, {1, 2, 3}}}};

private:
    ZuordnungsKandidaten ermittleKandidaten(std::uint32_t, const FeldWertMap&, const FeldWertMap&) const override {
        return angebot;
    }
    const std::vector<ZuordnungsDefinition>& getZuordnungsDefinitionen() const override { return definitionen; }
    const IMetaDatenartVZApp& getMeta() const override { return *quelle; }
    const IQZValidator& getValidator() const override { return m_validator; }

    Validator m_validator;
};

TEST_F(Einfuelldaten, SumsUnderAConditionAndLeavesUnrelatedFieldsAlone) {
    // A positive sum goes to gaap:einlage, a negative one to gaap:entnahme with its sign reversed.
    // The field whose condition fails gets an empty value.
    ZielGruppe nachVorzeichen{
        {
            {.zielFelder = leseFeldliste("gaap:einlage[1,-1]"), .bedingung = {Operator::groesser, "0"}},
            {.zielFelder = leseFeldliste("gaap:entnahme[1,-1]"),
             .konvertierung = {Konvertierungsart::VORZEICHEN_WECHSEL},
             .bedingung = {Operator::kleiner, "0"},
             .nurBeiAenderung = true},
        },
        true};
    definiere("/L/a[1,1];/L/b[1,1]", summe, {nachVorzeichen});
    definiere("/L/vor[1,1]", erste, {nach("kurz[1,1]")});

    const std::string quellen = "1?: /L/a[1,1];/L/b[1,1];/L/a[3,1];/L/b[3,1] -> ";
    // 1,50 + 2,25 gives 3.75: index 2 has no values and drops out, and 4 is no candidate, so 9,00
    // is not added. gaap:entnahme would stay empty and is left out because of nurBeiAenderung.
    EXPECT_THAT(fuelle({"/L/a[1,1]=1,50", "/L/b[3,1]=2,25", "/L/a[4,1]=9,00"}, {"gaap:bs.ass[1,1]=5.00"}),
                ElementsAre(quellen + "gaap:einlage[1,7]=3.75"));
    const Texte negativ{"/L/a[1,1]=-1,00", "/L/a[3,1]=0,50"};
    // -1,00 + 0,50 gives -0,50, which the sign change turns into 0.50. gaap:einlage appears with
    // an empty value because it lacks nurBeiAenderung.
    EXPECT_THAT(fuelle(negativ), ElementsAre(quellen + "gaap:einlage[1,7]= gaap:entnahme[1,7]=0.50"));
    // The target already holds 0.50, so no assignment is left.
    EXPECT_THAT(fuelle(negativ, {"gaap:entnahme[1,7]=0.50"}), IsEmpty());
}

TEST_F(Einfuelldaten, MergesExactlyTheSumsThatShareATarget) {
    const ZielGruppe aktiva = nach("gaap:bs.ass[1,1]");
    definiere("/L/a[1,1]", summe, {nach("gaap:bs.eqLiab[1,1]"), aktiva, aktiva, aktiva});
    // Alternatives 1 to 3 share gaap:bs.ass: 300,50 from index 4, 1,00 + 20,00 from 1 and 2, and
    // 1,00 again from 1 make 322.50. The repeated source counts twice but is named once.
    angebot.kandidaten = {{0, {1}}, {1, {4}}, {2, {1, 2}}, {3, {1}}};
    EXPECT_THAT(fuelle({"/L/a[1,1]=1,00", "/L/a[2,1]=20,00", "/L/a[4,1]=300,50"}),
                ElementsAre("1: /L/a[1,1] -> gaap:bs.eqLiab[1,1]=1.00",
                            "1: /L/a[1,1];/L/a[2,1];/L/a[4,1] -> gaap:bs.ass[1,1]=322.50"));
    // Either value fits the 13 digits allowed before the point, but the sum has 14, so the result
    // has to be checked as well as the inputs.
    EXPECT_THAT(fehlerBei({"/L/a[2,1]=9000000000000,00", "/L/a[4,1]=9000000000000,00"}),
                StartsWith("Der Wert '18000000000000.00' ist fuer das Feld"));
}

TEST_F(Einfuelldaten, FailsOnASumThatOverflows) {
    EXPECT_THROW(summiereWerte(*quelle->getMetaFeld("a"), {"900000000000000", "900000000000000"}), std::runtime_error);
    // null adds nothing, and 1,125 - 2 gives -0,875. The third decimal survives although the field
    // has two, so the field's format is not enforced here.
    EXPECT_EQ(summiereWerte(*quelle->getMetaFeld("a"), {"1,125", "null", "-2"}), "-0,875");
}

TEST_F(Einfuelldaten, RepeatsAsTheGroupsKindSays) {
    ZuordnungsDefinition& definition = definiere("/L/vor[2,1]", erste, {nach("kurz[1,1]"), nach("kurz[1,2]")});
    // Index 1 has no value and is passed over. Alternative 1 names index 2 twice, and both
    // alternatives name 5.
    angebot.kandidaten = {{0, {1, 3, 5}}, {1, {2, 2, 5}}};
    const auto als = [&](Wiederholungsart art) {
        // This changes the stored definition, which the next query reads again, so the kind stays
        // set until the next call.
        definition.quellGruppen[0].wiederholungsart = art;
        return fuelle({"/L/vor[2,1]=B", "/L/vor[3,1]=C", "/L/vor[5,1]=E"});
    };
    const std::string zwei = "2: /L/vor[2,1] -> kurz[1,2]=B";
    EXPECT_THAT(als(erste), ElementsAre(zwei));
    // The result is ordered by index and not by alternative, and the duplicate candidate 2 yields
    // its assignment twice.
    EXPECT_THAT(als(jede), ElementsAre(zwei, zwei, "3: /L/vor[3,1] -> kurz[1,1]=C", "5: /L/vor[5,1] -> kurz[1,1]=E",
                                       "5: /L/vor[5,1] -> kurz[1,2]=E"));
    EXPECT_THAT(als(festEinmal), ElementsAre(zwei));
    EXPECT_THAT(als(festFuerJede), ElementsAre(zwei));
    definition.ersteZieleWiederverwenden = true;
    // The source stays at [2,1], so B is written for 3 and 5 as well. Their own values C and E are
    // ignored; these indices only decide which alternatives apply.
    EXPECT_THAT(als(festFuerJede), ElementsAre(zwei, "3: /L/vor[2,1] -> kurz[1,1]=B", "5: /L/vor[2,1] -> kurz[1,1]=B",
                                               "5: /L/vor[2,1] -> kurz[1,2]=B"));
    EXPECT_THAT([&] { als(Wiederholungsart{7}); }, ThrowsMessage<std::runtime_error>("Unbekannte Wiederholungsart 7"));
    // There are two alternatives, at 0 and 1, so key 2 is out of range.
    angebot.kandidaten = {{2, {2}}};
    EXPECT_THROW(als(jede), std::out_of_range);
}

TEST_F(Einfuelldaten, JoinsSeveralFieldsAndFillsInOnlyTheFirstOpenIndex) {
    definiere("/L/vor[1,1];/L/nach[1,1]", jede, {nach("kurz[-1,-1]")});
    // The joined text Mäx Muster is cut to the 5 characters of kurz, with ä counted as one.
    // Candidate 2 holds only null, which counts as no value. The first -1 becomes 7 and the second
    // stays.
    EXPECT_THAT(fuelle({"/L/vor[1,1]=Mäx", "/L/nach[1,1]=Muster", "/L/vor[2,1]=null"}),
                ElementsAre("1: /L/vor[1,1];/L/nach[1,1] -> kurz[7,-1]=Mäx M"));
}

TEST_F(Einfuelldaten, EmptiesAnUnfittingValueOnlyWhenToldTo) {
    ZuordnungsDefinition& definition = definiere("/L/vor[1,1]", erste, {nach("kurz[1,1]")});
    // A single value is not cut like a joined one: ten characters exceed the 5 of kurz, and the
    // query fails.
    EXPECT_THAT(fehlerBei({"/L/vor[1,1]=Maximilian"}), HasSubstr("ist fuer das Zielfeld"));
    definition.alternativen[0][0].felder[0].leerBeiFehler = true;
    // The unfitting value is now emptied, and since the target holds nothing either, no assignment
    // results.
    EXPECT_THAT(fuelle({"/L/vor[1,1]=Maximilian"}), IsEmpty());
}

TEST_F(Einfuelldaten, ChecksItsParametersAndTheValuesOfBothSides) {
    EXPECT_THAT(fehlerBei({"/L/vor[1,1]=  "}), StartsWith("Fuer das Feld /L/vor wurde"));
    EXPECT_EQ(fehlerBei({"/L/fremd[1]=1"}), "Feld /L/fremd unbekannt.");
    EXPECT_EQ(fehlerBei({"/L/a[1]=1,00"}), "Anzahl der Indizes fuer Feld /L/a muss 2 sein.");
    EXPECT_EQ(fehlerBei({"a[1]=1,00"}), "Anzahl der Indizes fuer Feld a muss 0 sein.");
    EXPECT_THAT(fehlerBei({"/L/a[1,1]=x"}), EndsWith("nicht gueltig."));
    // Target values go through the index check too, even when there are no source values.
    EXPECT_EQ(fehlerBei({}, {"kurz[1,1,1]=x"}), "Anzahl der Indizes fuer Feld kurz muss 2 sein.");
    EXPECT_THAT(errorOf(*quelle, "ZuordnungEinfuelldaten", {1}), EndsWith("muss 2 sein"));
    // The error names the source fields although the second parameter has a wrong type as well.
    EXPECT_THAT(errorOf(*quelle, "ZuordnungEinfuelldaten", {boost::any(), 1}), HasSubstr("Quellfelder"));
    EXPECT_THAT(errorOf(*quelle, "ZuordnungEinfuelldaten", {IdentifierWerte(), 1}), HasSubstr("muessen vom Typ"));
}

TEST_F(Einfuelldaten, NamesEachNeededTargetFieldOnce) {
    definiere("/L/vor[1,1]", erste, {}).benoetigteFelder = leseFeldliste("x[1,1];y[1,1]");
    definiere("/L/a[1,1]", erste, {}).weitereBenoetigteFelder = leseFeldliste("y[1,1];y[1,2]");
    definiere("/L/b[1,1]", erste, {}).benoetigteFelder = leseFeldliste("z[1,1]");
    const auto benoetigt = [&](const Texte& werte) {
        ErgebnisFacade ergebnis;
        // The temporary from datenAus() lives until the end of this full expression, long enough
        // for the query. The casts fix the static pointer types under which the parameters are
        // passed.
        const boost::any antwort = quelle->getWertParams(
            "ZuordnungBenoetigteZielFelder",
            {datenAus(werte).get(), static_cast<IErgebnis*>(&ergebnis), static_cast<const ILogger*>(nullptr)});
        return antwort.empty() ? "no answer" : alsText(boost::any_cast<IdentifierMenge>(antwort));
    };
    // The first definition has a value at candidate 2 and the second at 1. Both name y[1,1], which
    // is listed once, and z is absent because /L/b has no value.
    EXPECT_EQ(benoetigt({"/L/vor[2,1]=A", "/L/a[1,1]=1,00"}), "x[1,1];y[1,1];y[1,2]");
    // An error from the validator leads to an empty set, whereas a value that concerns no
    // definition gives an empty boost::any.
    EXPECT_EQ(benoetigt({"/L/vor[2,1]=falsch"}), "");
    EXPECT_EQ(benoetigt({"/L/nach[1,1]=A"}), "no answer");
    EXPECT_THAT(errorOf(*quelle, "ZuordnungBenoetigteZielFelder", {1}), EndsWith("zwei oder drei sein."));
}

TEST(IfCondition, ComparesExactlyAndNeverHoldsForANumberThatIsTooLong) {
    const std::pair<Operator, std::string> faelle[] = {{Operator::groesser, "001"}, {Operator::groesserGleich, "011"},
                                                       {Operator::kleiner, "100"},  {Operator::kleinerGleich, "110"},
                                                       {Operator::gleich, "010"},   {Operator::ungleich, "101"}};
    // The digits stand for -3, 1.50 and 1,51 compared with 1,5, so groesserGleich gives 011. Both
    // decimal signs are read, and 1.50 equals 1,5.
    for (const auto& [vergleich, erwartet] : faelle) {
        const IfCondition bedingung{vergleich, "1,5"};
        std::string erfuellt;
        for (const char* wert : {"-3", "1.50", "1,51"})
            erfuellt += bedingung.istErfuellt(wert) ? '1' : '0';
        EXPECT_EQ(erfuellt, erwartet);
        // This is 2^64 + 1, which would wrap to 1 in 64 bits and pass as smaller. Instead it fails
        // all six comparisons, ungleich included.
        EXPECT_FALSE(bedingung.istErfuellt("18446744073709551617"));
    }
    // A default condition compares nothing, so it holds even for text that is no number.
    EXPECT_TRUE(IfCondition().istErfuellt("text"));
}

TEST(Quelldatenart, HasToolsForItsDefinitionsAndCandidates) {
    EXPECT_THAT(leseFeldliste(""), IsEmpty());
    // An entry needs both brackets with a number between them, and a semicolon at the end opens
    // another, empty entry.
    for (const char* text : {"A[]", "A", "A[1", "A[1];"})
        EXPECT_THROW(leseFeldliste(text), boost::bad_lexical_cast) << text;

    const FeldWertMap werte = konvertiereFeldWerte(werteIn(*datenAus({"A[0,-4]=x", "A[2,6]=x", "A[3,9]=null"})));
    // Index 0 counts as occupied, while A[3,9] holds null and does not.
    EXPECT_THAT(getBelegteErsteIndizes(werte), ElementsAre(0, 2));
    EXPECT_THAT(getMaxIndizes(werte), ElementsAre(1, 6));

    ZuordnungsKandidaten angebot;
    angebot.addKandidat(5, 0);
    // keineAlternative leaves no trace, not even an empty list; the other two keep the order in
    // which they were added.
    angebot.addKandidat(4, ZuordnungsKandidaten::keineAlternative);
    angebot.addKandidat(3, 0);
    EXPECT_THAT(angebot.kandidaten, ElementsAre(Pair(0, ElementsAre(5, 3))));

    EXPECT_TRUE(istQuellDatenartSchluessel("Zuordnung"));
    EXPECT_FALSE(istQuellDatenartSchluessel("MetaContainer"));
}

} // namespace
} // namespace ombrelrules_45_0::test
