/*
 * Checks the entry points of printing: createPdf, which hands the payload blocks of a request to a
 * PDF engine, and getPageDescription, which finds the template. The engine is replaced by one that
 * notes the block index, block count and file name it is given and then answers as the test
 * wishes. The template is either the setting itself, a file it names, or a built-in text stored in
 * compressed form. Failures come back as a result code or an empty optional, with the reason in
 * the log.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "tests/vexoorx2/support/MockValidator.h"
#include "vexo/IPrintDaten.h"
#include "vexo/SettingKeys.h"
#include "vexo/print2/ObjectFactory.h"
#include "vexoorx2/print/entry/PrintUtils.h"

#include <zlib.h>

namespace vexo::orx2::PrintUtils {
namespace {

using namespace testing;

/// Notes each call as "index/count file".
struct Engine : iface::IPdfErstellung {
    ResultCode erstellePdf(iface::IProcessingRequest&, iface::IPrintDaten& daten, const print2::ObjectFactory&,
                           const iface::PluginParameters&, const std::string&, bool several, std::string*,
                           bool) override {
        // The flag for several blocks must agree with the block count in the print data.
        EXPECT_EQ(several, daten.getBlockAnzahl() > 1);
        calls.push_back(std::to_string(daten.getBlockIndex()) + '/' + std::to_string(daten.getBlockAnzahl()) + ' ' +
                        daten.getDateiname());
        // The call is noted before the answer, so it is on record even if the answer throws.
        return answer();
    }

    // A function and not a plain code, so that a test can also let the engine throw.
    std::function<ResultCode()> answer = [] { return ResultCode::ok; };
    std::vector<std::string> calls;
};

class CreatePdf : public test::HostedTest {
protected:
    // Blocks are added to those already in the request, so a second call in one test prints the
    // earlier ones as well.
    ResultCode print(const std::vector<std::string>& tickets, bool onlyFirstBlock = false) {
        for (const auto& ticket : tickets)
            addBlock(ticket);
        request.options.pdfDateiname = "out/b.pdf";
        return createPdf({request,
                          engine,
                          {},
                          taxOffices,
                          {},
                          "",
                          test::sample::MockValidator(test::sample::bilanz()),
                          onlyFirstBlock});
    }

    Engine engine;
};

TEST_F(CreatePdf, PrintsEachBlockIntoAFileOfItsOwn) {
    EXPECT_EQ(print({"A", "B"}), ResultCode::ok);
    EXPECT_THAT(engine.calls, ElementsAre("0/2 out/b_A.pdf", "1/2 out/b_B.pdf"));
    EXPECT_EQ(log.lines().back(), "2 Beende PDF-Erstellung: Keine Fehler");
}

// The engine sees a count of 1 and not 3, and with one block the file name carries no ticket.
TEST_F(CreatePdf, TheFirstBlockAloneGoesIntoTheConfiguredFile) {
    EXPECT_EQ(print({"A", "B", "C"}, true), ResultCode::ok);
    EXPECT_THAT(engine.calls, ElementsAre("0/1 out/b.pdf"));
    EXPECT_THAT(log.lines(), Contains("2 Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"));
}

TEST_F(CreatePdf, StopsAtTheFirstFailure) {
    // The block index in the log starts at 0. The full list of lines shows that the second block
    // is not even begun.
    engine.answer = [] { return ResultCode::pdfNotWritable; };
    EXPECT_EQ(print({"A", "B"}), ResultCode::pdfNotWritable);
    EXPECT_THAT(log.lines(), ElementsAre("2 Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                         "1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                         "4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004",
                                         "2 Beende PDF-Erstellung: Fehler sind aufgetreten"));
}

TEST_F(CreatePdf, FailsWithoutPayloadAndOnAnException) {
    EXPECT_EQ(print({}), ResultCode::generalFailure);
    // The exception does not leave createPdf; it becomes a general failure with its message in the
    // log.
    engine.answer = []() -> ResultCode { throw std::logic_error("Papierstau"); };
    EXPECT_EQ(print({"A"}), ResultCode::generalFailure);
    EXPECT_THAT(log.lines(), IsSupersetOf({"4 Keine Nutzdaten vorhanden",
                                           "4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Papierstau"}));
}

TEST_F(CreatePdf, RefusesATicketThatLeadsToAnotherFolder) {
    // The bad ticket is met before the engine is called at all, so block B is not printed either.
    EXPECT_EQ(print({"../A", "B"}), ResultCode::generalFailure);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_THAT(log.lines(), Contains(AllOf(StartsWith("4 "), HasSubstr("../A"))));
}

class PageDescription : public test::HostedTest {
protected:
    PageDescription() {
        // The size goes in as the room available, 100 bytes, and comes back as the length written;
        // the buffer is then cut to it so that no zero bytes trail the data.
        uLongf size = compressed.size();
        compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(builtIn.data()),
                 builtIn.size());
        compressed.resize(size);
    }

    std::optional<std::string> with(const std::string& setting) {
        context.settings.set(settings::printTemplate, setting);
        // The length of the uncompressed text travels with the compressed bytes.
        return getPageDescription(context, {compressed, builtIn.size()});
    }

    const std::string builtIn = "<eingebaut/>";
    std::string compressed = std::string(100, '\0');
};

TEST_F(PageDescription, IsTheSettingItsFileOrTheBuiltInTemplate) {
    EXPECT_EQ(with(""), builtIn);
    EXPECT_THAT(log.lines(), IsEmpty());
    // Blanks in front do not stop the setting from being taken as the template itself, and they
    // are kept.
    EXPECT_EQ(with("  <?xml?><a/>"), "  <?xml?><a/>");
    // The path is relative, so the test must run in a folder that contains examples.
    EXPECT_THAT(with("examples/templates/field-list.xml"), Optional(HasSubstr("<laufdaten>")));
}

TEST_F(PageDescription, IsMissingWhenTheChosenTemplateCannotBeRead) {
    // The second path is a folder: it exists but cannot be read as a template.
    for (const std::string path : {"no/such/file.xml", "examples"}) {
        EXPECT_EQ(with(path), std::nullopt);
        EXPECT_EQ(log.lines().back(), "4 Die Druckvorlage \"" + path + "\" konnte nicht gelesen werden");
    }
    // The compressed data now lack their last byte, part of the closing checksum, so they no
    // longer unpack.
    compressed.pop_back();
    EXPECT_EQ(with(""), std::nullopt);
}

} // namespace
} // namespace vexo::orx2::PrintUtils
