/*
 * Follows a rule's finding from the controller to the result: which list it lands in, which
 * instance and usb it names, which fields it carries, and how placeholders in its text are filled.
 * Most tests put values into a Lauf and pass a callback that plays the part of the rules; the
 * callback selects a rule with setzeRegel and then reports or asks something. Findings, texts and
 * log lines are compared after the run, while values and placeholders are compared inside the
 * callback. The last test covers conditions that the caller supplies and how their failures
 * surface.
 */
#include "rules/runtime/engine/OmbrelRulesException.h"
#include "rules/runtime/engine/ValidationCommand.h"
#include "tests/rules/runtime/engine/Lauf.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;
using Controller = MainValidatorController;

TEST(Findings, GoWhereTheKindOfTheRuleSays) {
    Lauf lauf;
    lauf.checkAll([&](Controller& c) {
        // Verbose logging is on just around the three findings, so that the log lines compared
        // below come from them and not from the rest of the run.
        lauf.log.verbose = true;
        for (const Regelart art : {Regelart::FEHLER, Regelart::HINWEIS, Regelart::INFO}) {
            // addFehler is called the same way each time; the kind set here decides whether the
            // result is an error, a hint or an information.
            c.setzeRegel("/Kontext/R", art, false);
            c.addFehler(feld::einlage, IterationState({noUsb, 1, 3}), "170", "Text");
        }
        lauf.log.verbose = false;
    });

    // The state {noUsb, 1, 3} splits into the usb and the indices {1, 3}, and the short field name
    // is reported with its full path.
    const RtInternalIdentifier place("/Kontext/hgb/" + feld::einlage, {1, 3}, noUsb);
    const auto finding = [&](Meldungsart art) {
        return FieldsAre("170", art, "/Kontext/R", "Text", place, Fehlerkategorie::WERT_FEHLER);
    };
    EXPECT_THAT(lauf.ergebnis.getMeldungen(),
                ElementsAre(finding(Meldungsart::Fehler), finding(Meldungsart::Hinweis), finding(Meldungsart::Info)));
    const auto fired = StartsWith("info: Regel '/Kontext/R' feuert fuer '");
    EXPECT_THAT(lauf.log.lines, ElementsAre("debug: Fuege Fehler ein", fired, "debug: Fuege Hinweis ein", fired,
                                            "debug: Fuege Info ein", fired));
}

TEST(Findings, NameTheDeliveredUsbOnlyWhenTheRuleAsks) {
    for (const bool eigeneUsb : {false, true}) {
        Lauf lauf(anlagen());
        // The value is stored under usb 3 while the state below says usb 1. The flag decides which
        // of the two the finding names, but the text placeholder shows the delivered 3 in both
        // runs.
        lauf.set(feld::anlageSumme, {2, 1}, "1.00", 3).checkAll([&](Controller& c) {
            c.setzeRegel("R", Regelart::FEHLER, eigeneUsb);
            c.addFehler(feld::anlageSumme, IterationState({1, 2, 1}), "1", "USB $#Usb$");
        });
        EXPECT_EQ(lauf.ergebnis.getMeldungen().at(0).feld.getUsb(), eigeneUsb ? 3 : 1);
        EXPECT_THAT(lauf.texts(), ElementsAre("USB 3"));
    }
}

TEST(Findings, CarryTheInstancesThatTheRuleReads) {
    // Implements the result interface directly in order to see the field lists that addFehler
    // passes on. It copies the indices at once, so it does not depend on how long the identifiers
    // live.
    struct Sink : IErgebnis {
        std::vector<Indices> beteiligte, unbestimmte;

        using Text = const std::string&;
        using Felder = const IdentifierMenge&;
        void addFehler(Text, Text, const IIdentifier&, Text, Fehlerkategorie, Felder read, Felder,
                       Felder open) override {
            for (const IIdentifier* feld : read)
                beteiligte.push_back(feld->getIndizes());
            for (const IIdentifier* feld : open)
                unbestimmte.push_back(feld->getIndizes());
        }
        void addHinweis(Text, Text, const IIdentifier&, Text, Fehlerkategorie, Felder, Felder, Felder) override {}
        void addInfo(Text, Text, const IIdentifier&, Text, Fehlerkategorie, Felder, Felder, Felder) override {}
        std::int32_t getAnzahl(Fehlerkategorie) const override { return 0; }
    } sink;

    Entwurf entwurf = anlagenEntwurf();
    auto& references = entwurf.regeln.at(0).referenzen;
    // The same reference twice must not list its instance twice: the expected lists below have no
    // repeated entry.
    references.push_back(references[0]);
    // Looks for a repetition with the key Bcd. No values are stored in this test, so it resolves
    // to noRepetitionFound and appears both among the fields read and among the open ones.
    references.push_back({references[1].feldNummer, "-1,-4,1", indexFromState, "Bcd"});
    const auto datenart = entwurf.build();
    Lauf lauf(*datenart);
    const DarstellungsKonfiguration darstellung('.', {}, 2000);
    FeldWerte store(lauf.meta, darstellung);
    store.setDaten(&lauf.daten);
    const ValidationLogger logger(lauf.log);

    // Built by hand because Lauf::checkAll writes into its own result object and could not deliver
    // to the sink.
    Controller c(sink, store, logger, lauf.modus, lauf.meta);
    c.setzeRegel("/Anlage/SummeDerErtraege", Regelart::FEHLER, false);
    // The call itself names no further fields, so the lists in the sink must come from the
    // references of the rule set above.
    c.addFehler(feld::anlageSumme, IterationState({1, 2, 1}), "1", "");
    EXPECT_THAT(sink.beteiligte, ElementsAre(Indices{2, noRepetitionFound, 1}, Indices{2, 1}));
    EXPECT_THAT(sink.unbestimmte, ElementsAre(Indices{2, noRepetitionFound, 1}));
}

TEST(Findings, AnEvaluationErrorIsReportedAsItStands) {
    Lauf lauf;
    // The message contains a lone dollar sign, which must survive and not be taken for the start
    // of a placeholder.
    lauf.checkAll(
        [](Controller& c) { c.addAuswertungsFehler(feld::name, firstRow, "1", std::runtime_error("5 $ fehlen")); });
    EXPECT_THAT(lauf.texts(), ElementsAre("Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5 $ fehlen"));
}

TEST(Findings, ARuleCanRejectAValueFormally) {
    Lauf lauf;
    lauf.column(feld::name, {"N"}).checkAll([](Controller& c) {
        // Besides adding a finding, this marks the value as invalid, so that the read that follows
        // no longer gets a usable N.
        c.meldeFormalenFehler(feld::name, firstRow, "doppelt", FormalerFehlerId::wertNichtEindeutig,
                              Fehlerkategorie::AUSLASSUNGS_FEHLER);
        EXPECT_TRUE(c.getStringWert(firstRow, reference(feld::name)).istUngueltig());
    });
    // The finding is filed under formalePruefung, not under a rule, and the field name must have
    // been filled into the text.
    EXPECT_THAT(lauf.ergebnis.getMeldungen(),
                ElementsAre(FieldsAre("doppelt", Meldungsart::Fehler, "formalePruefung", Not(HasSubstr("<fieldName>")),
                                      _, Fehlerkategorie::AUSLASSUNGS_FEHLER)));
}

TEST(Placeholders, AreFilledAtTheStateOfTheFinding) {
    Lauf lauf;
    lauf.modus.darstellungsInformation.setWert("DezimalTrenner", ",");
    // The state is {noUsb, 1, 3}, and e takes the index from it, which selects row 3. $#1+2$ gives
    // 3 + 2 = 5, while $#1-5$ stops at 0 instead of -2. $#2$ points behind the last index and
    // keeps its name. A double dollar becomes one, a missing amount prints as 0,00 and a missing
    // date as nothing. The last case works without a closing dollar sign.
    const std::pair<std::string, std::string> cases[] = {
        {"a $gcd:genInfo.company.id.shareholder.id@-2@1@e.Wert$ $$ $#1+2$", "a K3 $ 5"},
        {"$ gaap:bs.ass@-2@1@1.Wert $ $gaap:bs.eqLiab@-2@1@1.Wert$", "1,50 0,00"},
        {"'$gcd:stichtag@-2@1@1.Wert$'", "''"},
        {"$gaap:einlage@-2@1@e$", '$' + lauf.daten.getFeldpfad(lauf.instance(feld::einlage, {1, 3})) + '$'},
        {"$#9-1$ $#1-5$ $#0$ $#1$ $#2$ $#Usb$", "2 0 1 3 #2 0"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {"Zeile $#gaap:einlage@-2@1@e", "Zeile 3"},
    };
    // Checks that the callback ran at all; otherwise the expectations inside it would be skipped
    // and the test would still pass.
    EXPECT_TRUE(
        lauf.set(feld::gesellschafterId, {1, 3}, "K3").column(feld::aktiva, {"1,50"}).checkAll([&](Controller& c) {
            for (const auto& [text, expected] : cases)
                EXPECT_EQ(c.ersetzePlatzhalter(text, IterationState({noUsb, 1, 3})), expected);
        }));
}

TEST(Placeholders, ShowKeysAndColumnsOfEnumerations) {
    static constexpr std::string_view kategorien[] = {"Kurz"};
    static constexpr std::string_view kurz[] = {"a", "b", "ä"};
    EnumerationFormatDaten art = format::art;
    art.kategorien = kategorien;
    art.kategorieWerte = kurz;
    Entwurf entwurf = anlagenEntwurf();
    entwurf.getFeld(feld::flaecheArt).format = art;
    const auto datenart = entwurf.build();

    Lauf lauf(*datenart);
    // With this setting enumeration values are delivered as display texts, here Bauland, while the
    // rules look them up by their key, here Bcd.
    lauf.modus.darstellungsInformation.setWert("KonvertiereEnumerationen", "j");
    lauf.set(feld::flaecheArt, {1, 2, 1}, "Bauland", 1).set(feld::flaecheErtrag, {1, 2, 1}, "7.00", 1);
    lauf.checkAll([](Controller& c) {
        // The semantic layer has no number of its own: the key picks the repetition that holds it,
        // which is 2 for Bcd and none for Z.
        const auto at = [](const char* key) { return IterationState({1, 1, semanticLayer, 1}, key); };
        // The arrow reads the named column at the position of the key; Bcd is the second entry, so
        // Kurz gives b.
        EXPECT_EQ(c.ersetzePlatzhalter("$index(flaecheArt).Wert$ $index(flaecheArt)->Kurz$", at("Bcd")), "Bauland b");
        EXPECT_EQ(c.ersetzePlatzhalter("$index(flaecheArt).Wert$", at("Z")), "");
        EXPECT_EQ(c.ersetzePlatzhalter("$flaecheErtrag@e@e@-6@1.Wert$ $flaecheArt@1@1@2@1->Kurz$", at("Bcd")),
                  "7.00 b");
        // Without a value suffix the number of the repetition is shown, 2 for Bcd. Key A is not
        // stored, so its number becomes a question mark.
        EXPECT_EQ(c.ersetzePlatzhalter("$#/Anlage/Flaeche@e@e@-6$ $#/Anlage/Flaeche@e@e@-4#\"A\"$", at("Bcd")), "2 ?");
        EXPECT_EQ(show(c.getZahlWert(at("Bcd"), reference(feld::flaecheErtrag, "@e@e@-6@1"))), "7");
    });
}

TEST(ApplicationConditions, AreAskedOfTheCaller) {
    struct : IApplikationsBed {
        bool istErfuellt(const IDaten& daten, const IIdentifier& feld, const IdentifierMenge&,
                         const IdentifierMenge& ungueltige, ILogger&) override {
            // Throws for an empty field, so that one object can test both an answer and a failure.
            if (daten.getWert(feld).empty())
                throw std::logic_error("leer");
            return ungueltige.size() == 1;
        }
    } condition;
    Lauf lauf;
    // The map holds the address, so the condition has to outlive the run.
    lauf.bedingungen["B"] = &condition;
    lauf.column(feld::name, {"N"}).column(feld::aktiva, {"x"}).checkAll([](Controller& c) {
        const auto ask = [&](const char* name, const std::string& feld) {
            return c.pruefeApplikationsbedingung(name, {feld, {1, 1}, noUsb});
        };
        c.setzeRegel("R", Regelart::FEHLER, false);
        // The x in the amount field is the one invalid value of this run, which makes the
        // condition true.
        EXPECT_EQ(ask("B", feld::name), Pruefergebnis::WAHR);
        EXPECT_THAT([&] { ask("C", feld::name); },
                    Throws<ValidatorException>(AllOf(
                        Property(&ValidatorException::getMeldung, "Applikationsbedingung 'C' für Regel 'R' fehlt"),
                        Property(&ValidatorException::getVersion, "13"))));
        // No value is stored for this field, so the condition throws. The controller logs that and
        // raises its own exception type; the unknown condition C above leaves no log line.
        EXPECT_THROW(ask("B", feld::passiva), ValidatorException);
    });
    EXPECT_THAT(lauf.log.lines, ElementsAre("error: Applikationsbedingung 'B' in Regel 'R' wirft Exception: 'leer'."));
}

} // namespace
} // namespace ombrelrules_45_0::test
