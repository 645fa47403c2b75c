/*
 * Drives the print engine with small templates and checks the texts it lays out, its warnings and
 * its failures. The fixture wraps a fragment in a complete template, and a registered class
 * supplies the exported variables. The engine turns both into a PDF in a buffer or, without one,
 * in the file named by the block. The tests look at the display list, which the engine still holds
 * after a run, rather than decode the PDF.
 */
#include "host/api/Request.h"
#include "host/print/PrintEngine.h"
#include "tests/host/support/RecordedLog.h"
#include "vexo/print2/FormatFixationExternalClass.h"
#include "vexo/print2/ObjectFactory.h"

#include <gmock/gmock.h>

namespace vexo::host::print {
namespace {

using namespace plugin2::iface;
using namespace print2;
using testing::ElementsAre;
using testing::HasSubstr;

/// A block without fields. How fields are printed shows with the plug-in's own data and attendants.
struct EmptyBlock : IPrintDaten {
    using Field = const IPrintIdentifier&;
    using Key = const std::string&;

    // The engine has to cope with a block that offers no iterator at all.
    std::unique_ptr<IPrintDatenIterator> getIterator() const override { return nullptr; }
    std::unique_ptr<IPrintDatenIterator> getDatenIterator(Key) const override { return nullptr; }
    bool existsWert(Key) const override { return false; }
    std::optional<std::string> hasMetaInfo(Key) const override { return {}; }
    std::string getWert(Field) const override { return {}; }
    std::string getFeldpfad(Field) const override { return {}; }
    std::string getSbKzAttribut(Field) const override { return {}; }
    std::string getSbKzAttribut2(Field) const override { return {}; }
    std::string getFeldtyp(Field) const override { return {}; }
    std::string getSonderdruck(Field) const override { return {}; }
    std::string getFormat(Field) const override { return {}; }
    std::int32_t getNachkommastellen(Field) const override { return 0; }
    bool getErsteSeiteFeld(Field) const override { return false; }
    std::string getOberflaechenwert(Key, Key) const override { return {}; }
    void setKennzahlIgnoriert(bool) override {}
    bool isReserviert() const override { return false; }
    bool isModellDV() const override { return false; }
    const IProcessingOptions* getSteuerfall() const override { return nullptr; }
    const IFinanzamtsdatenService* getSteuerdienst() const override { return nullptr; }
    const INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    std::uint32_t getBlockIndex() const override { return 0; }
    std::uint32_t getBlockAnzahl() const override { return 1; }
    // The folder does not exist, so a run that gets as far as writing this file fails.
    std::string getDateiname() const override { return "/no/such/folder/out.pdf"; }
};

/// Exports what a hostile filing might hold.
struct Fixation : FormatFixationExternalClass {
    void evaluate(FormatState&, const std::vector<std::string>&, const SimplyTypedMap&,
                  SimplyTypedMap& exports) override {
        // The value looks like a reference to the template's variable secret. If it were expanded
        // again, a filing could pull template variables into the print.
        exports.setStringVariable("name", "${secret} €");
        exports.setStringVariable("foreign", "Łódź");
    }
    void onEvaluated(FormatState&) override {}
};

class PrintEngineTest : public testing::Test {
protected:
    // The template names its class as a string, so the class must be registered under "Fixation"
    // before anything is printed.
    PrintEngineTest() { factory.registerAllocator("Fixation", std::make_unique<ObjectAllocator<Fixation>>()); }

    /// A template whose one output is `formatTemplate`, with the id "main".
    static std::string with(const std::string& formatTemplate, const std::string& required = "name") {
        // The variables serve different tests: secret is plain text, greeting holds one open and
        // one escaped reference, and loop refers to itself. The raw string keeps the backslash, so
        // it reaches the template.
        return R"(<vexoprint><registrierklasse klassenname="XMLHaruDruckText" elementname="T"/>
            <konfigurationen><konfiguration klienten="swhersteller">
                <komponente klassenname="FormatTemplateRendererIndexed"/></konfiguration></konfigurationen>
            <fixierungen><fixierungsklasse klassenname="Fixation" exportvariablen=")" +
               required + R"("/>
                <globalevariablen><variable varname="secret" varstringwert="eins zwei drei"/>
                    <variable varname="greeting" varstringwert="An ${name}, \${haru.seitengesamt}"/>
                    <variable varname="loop" varstringwert="${loop}"/></globalevariablen>
                <ausgabe vorlageRef="main"/></fixierungen>
            <formatvorlagen>)" +
               formatTemplate + "</formatvorlagen></vexoprint>";
    }
    static std::string showing(const std::string& elements) {
        return with("<vorlage id='main'>" + elements + "</vorlage>");
    }

    ResultCode print(const std::string& printTemplate, std::string* buffer) {
        return engine.erstellePdf(request, block, factory, {}, printTemplate, false, buffer, false);
    }

    std::vector<std::string> textsOf(const std::string& printTemplate) {
        std::string pdf;
        EXPECT_EQ(print(printTemplate, &pdf), ResultCode::ok) << engine.failure();
        EXPECT_TRUE(pdf.starts_with("%PDF") && pdf.ends_with("%%EOF\n"));
        std::vector<std::string> texts;
        // Takes the first page. std::get throws if a mark is something other than a text, so
        // templates passed here may draw nothing but texts.
        for (const auto& mark : engine.displayList().at(0))
            texts.push_back(std::get<Text>(mark).text);
        return texts;
    }

    Request request;
    EmptyBlock block;
    ObjectFactory factory;
    PrintEngine engine;
};

TEST_F(PrintEngineTest, ExpandsTheTemplatesTextsButNeverTheFilings) {
    // In greeting, ${name} becomes "${secret} €" and is not expanded further. The escaped
    // reference is left for the replacement of page numbers, which gives 1 for the one page.
    EXPECT_THAT(textsOf(showing("<T inhalt='greeting' ersetzeSeitenzahlen='true'/><T inhalt='name'/>")),
                ElementsAre("An ${secret} €, 1", "${secret} €"));
}

TEST_F(PrintEngineTest, TakesTheFirstAlternativeThatHoldsAndKeepsToPageRanges) {
    // The first condition fails, as unset has no value. The second holds, so the third is not
    // reached although it would hold as well. The single page is also the last, so "L" prints,
    // while "2-", from the second page on, does not.
    EXPECT_THAT(textsOf(with(R"(<bedingtevorlage id="main"><alternativen>
        <alternative><bedingung auswerten="Bedingung_istGesetzt" varname="unset"/><vorlage><T inhalt="name"/></vorlage></alternative>
        <alternative><bedingung auswerten="Bedingung_variablenWert" varname="secret" varstringwert="eins zwei drei"/>
            <vorlage><T inhalt="secret" druckbereich="L"/><T inhalt="name" druckbereich="2-"/></vorlage></alternative>
        <alternative><bedingung auswerten="Bedingung_istWahr"/><vorlage><T inhalt="name"/></vorlage></alternative>
        </alternativen></bedingtevorlage>)")),
                ElementsAre("eins zwei drei"));
}

TEST_F(PrintEngineTest, WrapsOrShrinksATextRatherThanCutIt) {
    // The same text in the same width takes two lines with textumbruch, and without it stays on
    // one line in a smaller font. The shrunken text is therefore the third mark, at index 2.
    EXPECT_THAT(textsOf(showing("<T inhalt='secret' breite='16' textumbruch='true'/><T inhalt='secret' breite='16'/>")),
                ElementsAre("eins zwei", "drei", "eins zwei drei"));
    EXPECT_LT(std::get<Text>(engine.displayList()[0][2]).font.size, 8);
}

TEST_F(PrintEngineTest, WarnsOfCharactersThatTheFontLacks) {
    // Has to exist before the print, or the warning would be missed.
    const test::RecordedLog log;
    textsOf(showing("<T inhalt='name'/><T inhalt='foreign'/>"));
    // The single line belongs to the second text: the euro sign in the first gives no warning.
    EXPECT_THAT(log.lines(), ElementsAre("3 Nicht druckbare Zeichen werden als '?' gedruckt: Łódź"));
}

TEST_F(PrintEngineTest, SaysWhatIsWrongWithATemplate) {
    // An empty fragment leaves the output pointing at a template main that is not there, and
    // "name,other" requires a variable that Fixation does not export.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Zeile"},
        {"<!DOCTYPE vexoprint [<!ENTITY e SYSTEM '/etc/passwd'>]><vexoprint>&e;</vexoprint>", "DOCTYPE"},
        {with(""), "'main' fehlt"},
        {with("<vorlage id='main'/>", "name,other"), "'other'"},
        {showing("<Unknown/>"), "'Unknown' fehlt"},
        {showing("<T inhalt='name' xpos='1cm'/>"), "'1cm' ist keine Zahl"},
        {showing("<T inhalt='loop'/>"), "kein Ende"},
    };
    for (const auto& [printTemplate, reason] : cases) {
        // Without a buffer, a sound template would end in pdfNotWritable, so generalFailure shows
        // that the template was refused before the file was written.
        EXPECT_EQ(print(printTemplate, nullptr), ResultCode::generalFailure) << reason;
        EXPECT_THAT(engine.failure(), HasSubstr(reason));
    }
}

TEST_F(PrintEngineTest, ReportsAFileThatItCannotWrite) {
    EXPECT_EQ(print(showing(""), nullptr), ResultCode::pdfNotWritable);
}

} // namespace
} // namespace vexo::host::print
