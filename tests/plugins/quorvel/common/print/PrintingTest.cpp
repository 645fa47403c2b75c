/*
 * Prints example filings through Submission and PrintEngine, then checks on the engine's display
 * list which texts stand on the pages and whether they fit there. A test first edits the filing,
 * the options or the settings and then prints; each print builds a new Submission from their
 * current state. The PDF goes to a temporary file that is removed with the fixture. The example
 * paths are relative, so the tests depend on the working directory, and one of them needs the
 * pdftotext tool.
 */
#include "host/api/FileSystem.h"
#include "host/api/TaxOfficeRegister.h"
#include "host/cli/Submission.h"
#include "host/print/PdfDocument.h"
#include "host/print/PrintEngine.h"
#include "tests/host/support/RecordedLog.h"
#include "vexo/SettingKeys.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <numbers>

namespace vexo::host::print {
namespace {

using namespace testing;

const std::string watermark = "Ausdruck - nicht für das Finanzamt -";
const std::string fieldList = "examples/templates/field-list.xml";
const std::string company = "Holzwerk Muster GmbH";
// Has to match the example filing character for character, since replace_first changes nothing
// when it finds no match.
const std::string sender = "Steuerkanzlei Muster;Kanzleiweg;1;;;12345;Musterstadt";

std::string contentOf(const std::string& path) {
    FileSystem file;
    file.setPath(path);
    std::string content;
    // Not an ASSERT, because those cannot be used in a function that returns a value; a failed
    // read is reported with its path and the test goes on.
    EXPECT_TRUE(file.leseDatei(content)) << path;
    return content;
}

// Keeps the order of the display list, on which the search for a label followed by its value
// relies.
std::vector<std::string> textsOn(const Page& page) {
    std::vector<std::string> texts;
    for (const auto& mark : page)
        if (const auto* text = std::get_if<Text>(&mark))
            texts.push_back(text->text);
    return texts;
}

/// Every text ends on the paper, and a level one lies on it whole, clear of the others.
void expectLegible(const Page& page) {
    struct Box {
        std::string text;
        double left, right, top, bottom;
    };
    constexpr double ascent = 0.72, descent = 0.21; // Of Helvetica.
    const PdfDocument metrics;
    std::vector<Box> boxes;
    for (const auto& mark : page) {
        const auto* text = std::get_if<Text>(&mark);
        if (!text)
            continue;
        const auto [x, y] = text->origin;
        if (text->angle != 0) {
            const double radians = text->angle * std::numbers::pi / 180;
            const double length = metrics.widthOf(text->text, text->font);
            // Page coordinates grow downwards while the angle turns upwards, hence the minus: at
            // 90 degrees the text ends straight above its origin.
            const double endX = x + length * std::cos(radians), endY = y - length * std::sin(radians);
            EXPECT_TRUE(endX >= 0 && endX <= pageWidth && endY >= 0 && endY <= pageHeight) << text->text;
            continue;
        }
        const double size = text->font.size * millimetresPerPoint;
        // The origin lies on the baseline. A text of 10 points, about 3.53 mm, reaches 2.54 mm
        // above it and 0.74 mm below.
        const Box box{text->text, x, x + metrics.widthOf(text->text, text->font), y - ascent * size,
                      y + descent * size};
        EXPECT_TRUE(box.left >= 0 && box.right <= pageWidth && box.top >= 0 && box.bottom <= pageHeight) << box.text;
        // Looking only at the earlier boxes covers each pair once. The comparisons are strict, so
        // boxes may touch at an edge.
        for (const auto& other : boxes)
            EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom &&
                         other.top < box.bottom)
                << box.text << " overlaps " << other.text;
        boxes.push_back(box);
    }
}

class Printing : public Test {
protected:
    Printing() {
        options.unterfallart = "Bilanz_6.6";
        // The process id keeps test processes that run at the same time from writing to the same
        // PDF.
        options.pdfDateiname = TempDir() + "quorvel-print-" + std::to_string(getpid()) + ".pdf";
    }
    ~Printing() override { std::filesystem::remove(options.pdfDateiname); }

    ResultCode print() {
        static const Plugin plugin;
        Submission submission(plugin, context, taxOffices, filing, options);
        // check() comes before print(), and its result document is shown if the filing cannot go
        // on.
        EXPECT_TRUE(canContinue(submission.check())) << submission.resultDocument();
        return submission.print(engine);
    }

    /// The texts of a print that has one page.
    std::vector<std::string> printPage() {
        EXPECT_EQ(print(), ResultCode::ok) << engine.failure();
        EXPECT_THAT(engine.displayList(), SizeIs(1));
        // at() throws if there is no page, so an empty display list ends in a failed test and not
        // in undefined behaviour.
        expectLegible(engine.displayList().at(0));
        return textsOn(engine.displayList().at(0));
    }

    test::RecordedLog log{test::RecordedLog::Level::warn};
    std::string filing = contentOf("examples/gmbh.xml");
    TaxOfficeRegister taxOffices;
    HostContext context;
    ProcessingOptions options;
    PrintEngine engine;
};

TEST_F(Printing, APreviewOfATestCaseIsMarkedAsSuch) {
    // Moves the dates back by one year, and the order matters: the other way round a date in 2022
    // would first become one in 2021 and then one in 2020.
    boost::replace_all(filing, ">2021-", ">2020-");
    boost::replace_all(filing, ">2022", ">2021");
    options.vorschau = true;
    options.testmerker = "1";

    const auto texts = printPage();
    EXPECT_THAT(texts, IsSupersetOf(std::vector<std::string>{"Übertragungsprotokoll", "31. Dezember 2021", company,
                                                             "Seite 1 von 1", watermark, "Steuernummer 198/113/10010",
                                                             "Finanzamt Musterstadt Körperschaften",
                                                             "Sendedatum:  keine Datenübermittlung",
                                                             "gedruckt mit Vexo-Print 1.0.0/quorvel_6_6 37.2.4"}));
    EXPECT_THAT(texts, AllOf(Contains("*** Testfall ***").Times(2), Contains("*** Entwurf ***").Times(5)));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(Printing, ALivePrintHasTheWatermarkOnlyWhenSigned) {
    // With this value the print bears no *** mark, unlike the "1" of the preview.
    options.testmerker = "000000000";
    // Read as year, month, day, hour, minute and second, and printed as 05.04.2023 / 13:45:01 Uhr.
    options.uebermittlungszeitpunkt = "20230405134501";
    EXPECT_THAT(printPage(), AllOf(Contains("Sendedatum: 05.04.2023 / 13:45:01 Uhr"), Not(Contains(watermark)),
                                   Not(Contains(HasSubstr("***")))));
    options.signiert = true;
    EXPECT_THAT(printPage(), Contains(watermark));
}

TEST_F(Printing, TheSenderComesFromTheHeaderAndIsNeverExpanded) {
    // The fields are separated by semicolons; Weg, 1 and a are joined to "Weg 1a". The name has
    // the form of a placeholder and must reach the page as it stands.
    boost::replace_first(filing, sender, "${k_seite};Weg;1;a;x;12345;Ort;x;030 1;a@b.example;x");
    EXPECT_THAT(printPage(), IsSupersetOf({"Übermittelt von:", "${k_seite}", "Weg 1a", "12345 Ort", "Tel.: 030 1",
                                           "E-Mail: a@b.example"}));
    // Leaves nothing but the name, so the fields after it are absent and no line for the telephone
    // may appear.
    boost::replace_first(filing, ";Weg;1;a;x;12345;Ort;x;030 1;a@b.example;x", "");
    EXPECT_THAT(printPage(), AllOf(Contains("${k_seite}"), Not(Contains(StartsWith("Tel.")))));
}

TEST_F(Printing, LongTextsStayInTheirPlaces) {
    std::string words;
    // size() counts UTF-8 bytes: a round adds 41, so seven rounds give 287, and "mbH" makes it
    // 290.
    while (words.size() < 250)
        words += "Wirtschaftsprüfungsgesellschaft Müller ";
    words += "mbH";
    boost::replace_first(filing, company, words);
    boost::replace_first(filing, sender, words + ';' + words + ";1;;;12345;" + words + ";;" + words + ';' + words);
    options.vorschau = true;
    options.testmerker = "1";
    options.fusstext = words;
    options.hashcode = std::string(64, 'F');
    // The layout itself is checked by expectLegible inside printPage; in addition the 64
    // characters of the hash code must stay in one piece.
    EXPECT_THAT(printPage(), Contains(options.hashcode));
}

TEST_F(Printing, ThePdfShowsTheTexts) {
    ASSERT_EQ(print(), ResultCode::ok);
    const auto textFile = options.pdfDateiname + ".txt";
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + options.pdfDateiname + "' '" + textFile + "'").c_str()), 0);
    EXPECT_THAT(contentOf(textFile), AllOf(HasSubstr("Übertragungsprotokoll"), HasSubstr(company)));
    // The fixture removes only the PDF.
    std::filesystem::remove(textFile);
}

TEST_F(Printing, AConfiguredTemplateListsTheFieldsOverSeveralPages) {
    filing = contentOf("examples/personengesellschaft.xml");
    // The setting may hold the path of a template or the template's own text, and both must give
    // the same kind of print.
    for (const auto& setting : {fieldList, contentOf(fieldList)}) {
        context.settings.set(settings::printTemplate, setting);
        ASSERT_EQ(print(), ResultCode::ok) << engine.failure();
        ASSERT_THAT(engine.displayList(), SizeIs(Gt(1)));

        std::string all;
        for (const auto& page : engine.displayList()) {
            expectLegible(page);
            for (const auto& text : textsOn(page))
                all += text + '|';
        }
        EXPECT_THAT(all, HasSubstr("Seite 2 von " + std::to_string(engine.displayList().size())));
        EXPECT_THAT(all, HasSubstr("companyId.ST13 [1]|198/113/40041|"));
        // Matches amounts with one thousands separator, such as 12.345,67.
        EXPECT_THAT(all, ContainsRegex(R"(gaap:bs\.ass \[1]\|[0-9]+\.[0-9]{3},[0-9]{2}\|)"));
        // The last name of row 1 has to come before the first id of row 2.
        EXPECT_LT(all.rfind("shareholder.name [1]"), all.find("shareholder.id [2]")) << "a row stays together";
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(Printing, FailsForAMissingTemplateOrFolder) {
    options.pdfDateiname = "/no/such/folder/out.pdf";
    EXPECT_EQ(toNumber(print()), 610501004);
    // The folder is still missing, so this also shows that the template's error is the one
    // returned when both are wrong.
    context.settings.set(settings::printTemplate, "no/such/template.xml");
    EXPECT_EQ(toNumber(print()), 610001001);
}

} // namespace
} // namespace vexo::host::print
