/*
 * Checks BaseFixation2, which works out the variables of a printout before its pages are laid out:
 * print mode, versions, transmission date, names, periods, document type and the sender's address.
 * Its methods read the parameters, the request's options and the data fields, and write variables
 * that start with "export." into a map; some results go to the global variables instead. The
 * fixture empties that map, runs one operation and returns the entries below a prefix with the
 * prefix cut off. The sender tests do the same for the variables of a single address block.
 */
#include "tests/vexoorx2/print/PrintStateTest.h"
#include "vexo/print2/Names.h"
#include "vexo/print2/PrintException.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/BaseFixation2.h"

namespace vexo::print2::businesslogic {
namespace {

using namespace testing;

class Fixation : public PrintStateTest {
protected:
    /// What one operation exports, below a prefix.
    Variables exportsOf(const std::function<void()>& operation, const std::string& prefix = "export.") {
        // Emptied before each operation, so a variable from an earlier call cannot pass for a new
        // one.
        exports = {};
        operation();
        return entriesOf(exports, prefix);
    }

    Variables evaluate() {
        return exportsOf([&] { fixation.evaluate(state, {}, parameters, exports); });
    }

    BaseFixation2 fixation;
    SimplyTypedMap parameters;
    SimplyTypedMap exports;
};

// The transmission time 20230405134501 is split into 05.04.2023 and 13:45:01. From the versions,
// "1, 5" leaves just 1 and "37, 2, 4, 0" leaves 37.2.4, and "checkBilanz" is shown as "Bilanz".
// Print mode 2 is LIVE.
TEST_F(Fixation, ExportsWhatAllPrintoutsShare) {
    request.options.testmerker = "00";
    request.options.signiert = true;
    request.options.hashcode = "ABC";
    request.options.uebermittlungszeitpunkt = "20230405134501";
    globals.setIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE(), 2);
    globals.addModifyEntries(mapOf({{"vexo.print.vexoPrintVersion", "1, 5"},
                                    {"vexo.print.PluginName", "checkBilanz"},
                                    {"vexo.print.PluginVersion", "37, 2, 4, 0"}}));

    EXPECT_EQ(evaluate(), (Variables{{"druckmodus", "LIVE"},
                                     {"druckmodus.hinweis", " "},
                                     {"hashcode", "ABC"},
                                     {"ist_erste_seite_druck", "0"},
                                     {"meta.copyright", ""},
                                     {"meta.datenuebermittlung.datum", "05.04.2023"},
                                     {"meta.datenuebermittlung.zeit", "13:45:01"},
                                     {"meta.programmversion", "gedruckt mit Vexo-Print 1/Bilanz 37.2.4"},
                                     {"steuerfall.istTestfall", "ja"}}));
    // Signature and operating mode land in the global variables and not in the exports.
    EXPECT_EQ(entriesOf(globals, "export."),
              (Variables{{"steuerfall.istSigniert", "ja"}, {"vexoprint.betriebsmodus", "client"}}));
}

// A variable that is already set wins over the option: "nein" stays although signiert is true. A
// time that cannot be read leaves out both date and time instead of exporting a wrong one.
TEST_F(Fixation, KeepsPresetsAndInventsNoDate) {
    request.options.signiert = true;
    request.options.uebermittlungszeitpunkt = "gestern";
    const Variables presets = {{"export.steuerfall.istSigniert", "nein"}, {"export.vexoprint.betriebsmodus", "server"}};
    globals.addModifyEntries(mapOf(presets));

    EXPECT_THAT(evaluate(),
                AllOf(Contains(Pair("druckmodus", "UNKNOWN")), Contains(Pair("steuerfall.istTestfall", "nein")),
                      Not(Contains(Key(StartsWith("meta.datenuebermittlung"))))));
    // The globals hold the presets and nothing else, so evaluate added no further variable there.
    EXPECT_EQ(entriesOf(globals), presets);
}

// The three prerequisites are checked in a fixed order: the service, then data with a tax case,
// then the local scope. The scope stays closed after the first case, yet the later cases fail at
// the earlier checks.
TEST_F(Fixation, GivesUpWithoutItsPrerequisites) {
    const auto expectFailureAt = [&](const std::string& line) {
        // The number that ends the exception's stack text tells which check failed, so it must be
        // adapted here when that number changes in the fixation.
        EXPECT_THAT([&] { evaluate(); },
                    Throws<PrintException>(Property(&PrintException::getExceptionStack, EndsWith(line))));
        // A failure must not leave half of the variables behind.
        EXPECT_EQ(exports.getSize(), 0U);
    };
    state.closeScope();
    expectFailureAt(":109");
    const orx2::PrintDaten withoutTaxCase(block, {});
    serve(&withoutTaxCase);
    // Data without a tax case and no data at all fail at the same place.
    expectFailureAt(":102");
    serve(nullptr);
    expectFailureAt(":102");
    state.getServices().clear();
    expectFailureAt(":97");
}

// Mode 1 is the server and calls the second hook, mode 2 is the client and calls the first; any
// other text gives "unbekannt" and calls neither. The digit behind the name in the expected text
// is the hook that ran.
TEST_F(Fixation, TheOperatingModeCallsItsHook) {
    struct Derived : BaseFixation2 {
        void extensionHook1(FormatStateVariables&) override { hooks += '1'; }
        void extensionHook2(FormatStateVariables&) override { hooks += '2'; }
        std::string hooks;
    };
    for (const auto& [number, outcome] : Variables{{"1", "server2"}, {"2", "client1"}, {"x", "unbekannt"}}) {
        Derived derived;
        FormatStateVariables variables(1, nullptr);
        variables.setStringVariable(operatingModeVariable, number);
        derived.bestimmeBetriebsmodus(state, variables);
        EXPECT_EQ(textOf(variables, variable::betriebsmodus) + derived.hooks, outcome);
    }
    // The text "x" is no number and is reported as 0.
    EXPECT_THAT(log.lines(), Contains("4 Unbekannter Betriebsmodus von vexoprint: 0"));
}

TEST_F(Fixation, ExportsTheListedFields) {
    setFields({{"86", "12"}});
    // Field 86 is required and 87 optional. The missing 87 is passed over in silence, but once 86
    // is missing too the evaluation throws.
    parameters = mapOf({{"prefix.feldvariablen", "export.feld."},
                        {"feldvariablen.feldids", "86"},
                        {"feldvariablen.feldids.optional", "87"}});
    EXPECT_EQ(entriesOf(mapOf(evaluate()), "feld."), (Variables{{"86", "12"}}));
    setFields({});
    EXPECT_THROW(evaluate(), PrintException);
}

// The property of a debug field names the variable and the field's value becomes its content.
// Outside print mode 3 nothing is set.
TEST_F(Fixation, DebugFieldsSetVariablesInADebugPrintOnly) {
    struct DebugFields : DataSetServiceVexoDataImpl {
        using DataSetServiceVexoDataImpl::DataSetServiceVexoDataImpl;

        /// The first is no data item, and the third is missing.
        BaseIntrusivePtr<DataField> findDataField(const std::string& name) const override {
            // A plain DataField has neither value nor properties to offer, so the evaluation has
            // to pass over it.
            if (name.ends_with(".1"))
                return makeObject<DataField>();
            auto field = makeObject<DataItemDataField>();
            field->wert = name;
            field->properties = makeObject<SimplyTypedMap>(mapOf({{"VexoPrintDebugVariable", "export.probe"}}));
            return name.ends_with(".3") ? nullptr : field;
        }
    };
    state.getServices().begin()->second = makeObject<DebugFields>(&daten);
    EXPECT_THAT(evaluate(), Not(Contains(Key("probe"))));
    globals.setIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE(), 3);
    // The value ends in ".2", which shows that the unsuitable first field did not end the search.
    EXPECT_THAT(evaluate(), Contains(Pair("probe", "VexoPrintDebugVariable.2")));
}

// The parameters give the field ids, and the fields under those ids give the names. Missing parts
// are left out without a stray blank.
TEST_F(Fixation, NamesTheTaxpayers) {
    parameters = mapOf({{"feldid.stpfl1.nachname", "N1"},
                        {"feldid.stpfl1.vorname", "V1"},
                        {"feldid.stpfl2.nachname", "N2"},
                        {"feldid.stpfl2.vorname", "V2"}});
    const auto namesFor = [&](const Variables& fields) {
        setFields(fields);
        exportsOf([&] { fixation.exportSteuernamen(*service, parameters, exports); });
        return exports.getStringVariable("export.steuernamen");
    };
    EXPECT_EQ(namesFor({{"N1", "Muster"}, {"V1", "Eva"}, {"N2", "Probe"}, {"V2", "Max"}}), "Muster Eva und Probe Max");
    EXPECT_EQ(namesFor({{"V1", "Eva"}, {"V2", "Max"}}), "Eva und Max");
    // A second taxpayer without a first yields no variable at all; with the optional parameter set
    // to "ja" the variable exists but is empty.
    EXPECT_EQ(namesFor({{"N2", "Probe"}}), std::nullopt);
    parameters.setStringVariable("stpfl.name.optional", "ja");
    EXPECT_EQ(namesFor({{"N2", "Probe"}}), "");
}

TEST_F(Fixation, NamesTheTaxOfficeOrGivesItsNumber) {
    // The letter becomes the kind of recipient and the rest its number. A number is looked up just
    // for kind F; an unknown office, or kind L, shows the bare number, so L9198 gives "9198"
    // although F9198 has a name.
    for (const auto& [recipient, name] : Variables{{"F9198", "Musterstadt Körperschaften"},
                                                   {"F9181", "Musterhausen"},
                                                   {"F0000", "0000"},
                                                   {"L9198", "9198"}}) {
        block.setEmpfaengerId(recipient.substr(0, 1));
        block.setEmpfaenger(recipient.substr(1));
        EXPECT_EQ(exportsOf([&] { fixation.exportFinanzamtName(&daten, exports); })["meta.finanzamtname"], name);
    }
}

// An empty code stands for the whole year, "03" for a month and "42" for the second quarter. "13"
// matches none of these and leaves the year with a blank in front.
TEST_F(Fixation, SpellsOutPeriods) {
    for (const auto& [code, text] : Variables{
             {"", "Kalenderjahr 2023"}, {"03", "März 2023"}, {"42", "2. Kalendervierteljahr 2023"}, {"13", " 2023"}})
        EXPECT_EQ(exportsOf([&] { fixation.exportZeitraum(exports, "export.z", "2023", code); })["z"], text);
    // A code with a leading blank is not read as a number, and the conversion error reaches the
    // caller.
    EXPECT_THROW(fixation.exportZeitraum(exports, "z", "2023", " 1"), std::bad_cast);
}

// Separators, colons and line breaks in the two parts from the filing become underscores: "../."
// turns into ".._." and the other part into "C__x_". The slash in the configured base name stays,
// and a preview adds "_Preview" before the extension.
TEST_F(Fixation, TheFilingCannotLeadTheOutputToAnotherFolder) {
    request.options.dateinamenBasis = "out/B";
    request.options.vorschau = true;
    fixation.setOutputFileName(request.options, "../.", "C:\\x\n", exports);
    EXPECT_EQ(exports.getStringVariable("vexoprint.output.filename"), ".._.out/BC__x__Preview.pdf");
}

// The document type and the two flags pick one of four texts. Type FZD in sentences writes a dash
// and spreads the sentences over numbered variables, with "" in the third as there are just two;
// type KE keeps its text whole.
TEST_F(Fixation, DescribesTheDocument) {
    parameters = mapOf({{"K1", "Eins. Zwei. "}, {"K2", "k2"}, {"K3", "k3"}, {"K4", "k4"}, {"K5", "k5"}});
    const auto describe = [&](const char* typ, bool inSaetzen, bool andererText) {
        const DokumentTexte keys{.saetze = "K2",
                                 .andereSaetze = "K1",
                                 .beschreibung = "K4",
                                 .andereBeschreibung = "K3",
                                 .unterschriftlinie = "K5"};
        // The document type is read from the exports, so it must be there before the call.
        exports = mapOf({{"export.dokument.typ", typ}});
        fixation.exportDokumentTyp(inSaetzen, andererText, keys, parameters, exports);
        return entriesOf(exports, "export.block103031.beschreibung");
    };
    EXPECT_EQ(describe("FZD", true, true), (Variables{{"", "-"}, {".1", "Eins."}, {".2", "Zwei."}, {".3", ""}}));
    EXPECT_EQ(describe("KE", true, false), (Variables{{"", "k2"}}));
    EXPECT_EQ(describe("FZD", false, true), (Variables{{"", "k3"}}));
    EXPECT_EQ(exports.getStringVariable("export.block1030.unterschriftlinie"), "k5");
}

class Sender : public Fixation {
protected:
    // The text is put in front of a telephone number when the sender has one.
    Sender() { parameters.setStringVariable("absender.prefix.telefonnr", "Tel.: "); }

    /// The variables of the block but for its heading, whose presence `headed` tells.
    Variables linesFor(const Variables& fields, const std::function<void(const AbsenderBlock&)>& operation) {
        setFields(fields);
        // Block number 2 is part of the variable names, which is why the prefix ends in "2.".
        auto lines = exportsOf([&] { operation({parameters, exports, 2, "Von:"}); }, "export.absender.2.");
        // Erasing also reports whether the heading was there, so the expected lists need not
        // repeat it.
        headed = lines.erase("ueberschrift") > 0;
        return lines;
    }

    bool headed = false;
};

// Name parts are joined with blanks and missing ones skipped. The three address kinds share the
// field for the town, so it is the other fields, such as postcode or post box, that settle which
// kind applies.
TEST_F(Sender, FromOneOfThreeKindsOfAddress) {
    AbsenderFelder felder{.pathPrefix = "/",
                          .name = {.partA = "A", .partB = "B", .partC = "C", .partD = "D", .telefon = "Tel"},
                          .inland = {.strasse = "Str", .zusatz1 = "Nr", .plz = "Plz", .ort = "Ort"},
                          .ausland = {.strasse = "Str", .plz = "Zip", .ort = "Ort", .ortVorPlz = "Land"},
                          .postfach = {.plz = "PfPlz", .ort = "Ort", .postfach = "Pf"}};
    const auto lines = [&](const Variables& fields) {
        return linesFor(fields, [&](const auto& sender) { fixation.exportAbsender(state, sender, felder); });
    };
    EXPECT_EQ(
        lines({{"/A", "Dr."},
               {"/C", "Eva"},
               {"/D", "Muster"},
               {"/Str", "Weg"},
               {"/Nr", "1"},
               {"/Plz", "12345"},
               {"/Tel", "0"}}),
        (Variables{
            {"name", "Dr. Eva Muster"}, {"strasseMitHausNr", "Weg 1"}, {"plzort", "12345"}, {"telefonnr", "Tel.: 0"}}));
    // The country goes before the foreign postcode, which gives "A 1010 Wien".
    EXPECT_EQ(lines({{"/D", "Muster"}, {"/Land", "A"}, {"/Zip", "1010"}, {"/Ort", "Wien"}}),
              (Variables{{"name", "Muster"}, {"plzort", "A 1010 Wien"}}));

    // In this mode the name is part B alone, so the last case, which fills just part D, gives no
    // lines but still a heading.
    felder.nameMode = AbsenderFelder::NameMode::partB;
    EXPECT_EQ(lines({{"/B", "Werk"}, {"/Pf", "12"}, {"/PfPlz", "10115"}, {"/Ort", "Berlin"}}),
              (Variables{{"name", "Werk"}, {"strasseMitHausNr", "Postfach 12"}, {"plzort", "10115 Berlin"}}));
    EXPECT_THAT(lines({{"/D", "Muster"}}), IsEmpty());
    EXPECT_TRUE(headed);
}

// The postcode that is filled in decides which town goes with it: the third takes "Zwei" from the
// second town field and ignores "Eins".
TEST_F(Sender, FromOneOfFourPostcodes) {
    const AbsenderPfade pfade{.name1 = "N1",
                              .name3 = "N3",
                              .strasse = "Str",
                              .hausnummer = "Nr",
                              .plz2 = "Plz2",
                              .plz3 = "Plz3",
                              .postfach = "Pf",
                              .ort = "Ort",
                              .ort2 = "Ort2",
                              .nachsatz = "Land"};
    const auto lines = [&](const Variables& fields) {
        return linesFor(fields, [&](const auto& sender) { fixation.exportAbsender2(state, sender, pfade); });
    };
    // The house number loses its leading zeros, 007 becoming 7. The name keeps a blank at its end
    // because the second name part is missing.
    EXPECT_EQ(lines({{"N1", "Eva"}, {"Str", "Weg"}, {"Nr", "007"}, {"Plz2", "1010"}, {"Ort", "Wien"}, {"Land", "A"}}),
              (Variables{{"name", "Eva "}, {"strasseMitHausNr", "Weg 7"}, {"plzort", "1010 Wien A"}}));
    EXPECT_EQ(lines({{"N3", "Werk"}, {"Plz3", "1"}, {"Ort", "Eins"}, {"Ort2", "Zwei"}}),
              (Variables{{"name", "Werk"}, {"plzort", "1 Zwei"}}));
    // A post box takes the place of the street even if both are given.
    EXPECT_EQ(lines({{"N3", "Werk"}, {"Str", "Weg"}, {"Pf", "12"}}),
              (Variables{{"name", "Werk"}, {"strasseMitHausNr", "Postfach 12"}, {"plzort", ""}}));
    // Without a name nothing is exported, not even the heading.
    EXPECT_THAT(lines({{"Str", "Weg"}}), IsEmpty());
    EXPECT_FALSE(headed);
}

// Name, street and town lines are written even when their fields are missing, and the postcode
// keeps the blank meant to separate it from the town. The telephone number, in contrast, is left
// out when its field is missing.
TEST_F(Sender, FromFieldsAsTheyAre) {
    const auto operation = [&](const auto& sender) {
        fixation.exportAbsender3(state, sender, {.name = "N", .plz = "Plz", .telefon = "Tel", .email = "Mail"});
    };
    EXPECT_EQ(linesFor({{"Plz", "12345"}, {"Mail", "a@b"}}, operation),
              (Variables{{"name", ""}, {"strasseMitHausNr", ""}, {"plzort", "12345 "}, {"email", "a@b"}}));
    // Without the service there are no fields to read, and the block stays empty.
    state.getServices().clear();
    EXPECT_THAT(linesFor({{"N", "Eva"}}, operation), IsEmpty());
}

} // namespace
} // namespace vexo::print2::businesslogic
