/*
 * Loads the plug-in once and puts filings through it, from the text to the listed findings.
 * FilingBuilder makes a sound filing that the tests vary; check() submits it with the context and
 * the tax offices of the fixture and gathers what came out. Some tests call the services directly
 * instead. Reading comes first, then the rules, and the findings of both end up in one document.
 */
#include "host/api/MessageCatalog.h"
#include "host/api/TaxOfficeRegister.h"
#include "host/cli/Documents.h"
#include "host/cli/Submission.h"
#include "tests/host/support/RecordedLog.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingBuilder.h"
#include "vexo/SettingKeys.h"

#include <gmock/gmock.h>

#include <future>

// The loaded library, used as a host uses it.
namespace vexo::host {
namespace {

using namespace testing;
using namespace tarmeko_7_43::test;
using enum ResultCode;
using plugin2::iface::ServiceType;

const Plugin& plugin() {
    // Loaded on first use and then shared. C++ initializes a local static once, even when several
    // threads arrive together.
    static const Plugin loaded;
    return loaded;
}

std::string replaced(std::string text, std::string_view piece, std::string_view replacement) {
    // Replaces the first occurrence. The piece must occur: otherwise find returns npos and replace
    // throws std::out_of_range.
    return text.replace(text.find(piece), piece.size(), replacement);
}

FilingBuilder unbalanced() {
    // The total and the two positions below it get the same amount, so the sums within the assets
    // agree and the rules report just the balance, 170205010.
    return FilingBuilder()
        .set(stock("bs.ass", "27000.00"))
        .set(stock("bs.ass.currAss", "27000.00"))
        .set(stock("bs.ass.currAss.cashEquiv", "27000.00"));
}

/// One reader finding for each of so many contexts that lie in the future.
FilingBuilder withStrayContexts(FilingBuilder filing, int count) {
    // A count of 2 declares in2050 and in2051, dated 31 December of their years.
    for (int year = 2050; year < 2050 + count; ++year)
        filing.declare(instant("in" + std::to_string(year), std::to_string(year) + "-12-31"));
    return filing;
}

class Library : public Test {
protected:
    struct Outcome {
        ResultCode code;
        std::vector<std::string> findings;
        std::string document;
        std::string recipient;
    };

    Outcome check(std::string filing) const {
        Submission submission(plugin(), context, taxOffices, std::move(filing));
        // The order matters: check() has to run before the document and the recipient are fetched,
        // and the elements of a braced list are evaluated from left to right.
        Outcome outcome{submission.check(), {}, submission.resultDocument(), submission.options().empfaenger};
        for (const auto& finding : readFindings(outcome.document))
            outcome.findings.push_back(finding.code);
        return outcome;
    }

    HostContext context;
    const TaxOfficeRegister taxOffices;
    const std::string sound = FilingBuilder().xml();
};

TEST_F(Library, RegistersItsFourServices) {
    plugin2::iface::PluginInfo info{{"Label-Information", "1.1"},
                                    {"Datenart", "Bilanz"},
                                    {"Version", "13"},
                                    {"ORX Runtime-Version", "45_0"},
                                    {"Release-Information", "7.43"}};
    auto withTemplate = info;
    withTemplate["Druckvorlage-Information"] = "Bilanz_6_6.xml*KeineGenerierungAusQZ";

    // The order of registration counts here. The last service, of type 2, is the one whose
    // information names the print template.
    EXPECT_THAT(plugin().registrations(), ElementsAre(FieldsAre(ServiceType{1}, _, "Bilanz_6.6", info),
                                                      FieldsAre(ServiceType{4}, _, "Bilanz_6.6", info),
                                                      FieldsAre(ServiceType{7}, _, "Bilanz_6.6", info),
                                                      FieldsAre(ServiceType{2}, _, "Bilanz_6.6", withTemplate)));
    EXPECT_THAT(plugin().types(), ElementsAre(2));
}

TEST_F(Library, AnswersTheSmallQuestions) {
    std::string answer;
    const auto infos = plugin().processingInfoService();
    infos->setInfo("isBetaVersion", "true");
    // The expected pairs come from the data processing service, so the two services must agree on
    // their values.
    for (const auto& [key, value] :
         plugin2::iface::PluginParameters(plugin().dataProcessingService()->getDataProcessingInfo().getInfos())) {
        EXPECT_TRUE(infos->getInfo(key, answer));
        EXPECT_EQ(answer, value) << key;
    }
    EXPECT_FALSE(infos->getInfo("unbekannt", answer));
    // An unknown key still overwrites the answer, with "false".
    EXPECT_EQ(answer, "false");

    EXPECT_FALSE(plugin().schemaResolverService()->getSchemaText(answer));
    EXPECT_EQ(plugin().selectListService()->getSelectList("", answer), noSelectList);
    EXPECT_EQ(answer, "");
}

TEST_F(Library, ASoundFilingIsReadSilentlyAndAddressedToItsLand) {
    const auto service = plugin().dataProcessingService();
    Request request;
    request.input = sound;
    std::string document;
    std::string text = "stale";

    // Reading leaves the document empty. The success mark comes from processing the same request,
    // after which the stale text is gone and the recipient is set.
    EXPECT_EQ(service->readData(request, document), ok);
    EXPECT_EQ(document, "");
    EXPECT_EQ(service->processData(request, taxOffices, MessageCatalog(), document, text), ok);
    EXPECT_THAT(document, HasSubstr("<Erfolg/>"));
    EXPECT_EQ(text, "");
    EXPECT_EQ(request.options.empfaenger, "BY");
}

TEST_F(Library, TheReadersFindingsComeBeforeThoseOfTheRules) {
    const auto readerAlone = check(withStrayContexts(FilingBuilder(), 1).xml());
    EXPECT_EQ(readerAlone.code, errorsFound);
    // Stops the test if there is no finding, since findings[0] is used below.
    ASSERT_THAT(readerAlone.findings, SizeIs(1));

    const auto both = check(withStrayContexts(unbalanced(), 1).xml());
    EXPECT_THAT(both.findings, ElementsAre(readerAlone.findings[0], "170205010"));
    EXPECT_EQ(both.recipient, "BY");
}

TEST_F(Library, ListsTwentyErrorsUnlessTheHostSaysOtherwise) {
    const auto filing = withStrayContexts(FilingBuilder(), 25).xml();
    EXPECT_THAT(check(filing).findings, SizeIs(20));
    // Of 25 findings a limit of 99 lists 25 and one of 3 lists 3. With 0 nothing is listed, yet
    // the code remains errorsFound and the document must not claim success.
    for (const auto& [limit, listed] : {std::pair(99, 25), {3, 3}, {0, 0}}) {
        context.settings.set(settings::maxErrors, std::to_string(limit));
        EXPECT_THAT(check(filing), FieldsAre(errorsFound, SizeIs(listed), Not(HasSubstr("Erfolg")), _));
    }
}

TEST_F(Library, RefusesTwoBlocks) {
    // Copies the text from the opening tag up to the end of the envelope, so the second block
    // equals the first.
    const auto begin = sound.find("<Nutzdatenblock>");
    const auto block = sound.substr(begin, sound.find("</Umschlag>") - begin);
    EXPECT_EQ(check(replaced(sound, "</Umschlag>", block + "</Umschlag>")).code, collectiveData);
}

TEST_F(Library, RunsNoRuleForAnUnknownOffice) {
    // The filing is unbalanced, so the rules would report 170205010 if they ran; the empty
    // findings show that they did not.
    EXPECT_THAT(check(replaced(unbalanced().xml(), ">9198</Empfaenger>", ">9197</Empfaenger>")),
                FieldsAre(invalidRecipient, IsEmpty(), "", ""));
}

TEST_F(Library, TheRecipientMustBeAnOffice) {
    EXPECT_THAT(check(replaced(sound, "id='F'", "id='L'")).findings, ElementsAre("170205015"));
}

TEST_F(Library, SaysWhyItCannotReadAFiling) {
    // Half of the text is not well-formed XML, so reading fails, but with a finding that gives the
    // reason.
    EXPECT_THAT(check(sound.substr(0, sound.size() / 2)), FieldsAre(readFailed, Not(IsEmpty()), _, ""));
}

TEST_F(Library, DebugLoggingDoesNotChangeTheOutcome) {
    // Has to run before the setting is changed, to give the outcome without debug logging.
    const auto quiet = check(unbalanced().xml());
    const test::RecordedLog log;
    context.settings.set(settings::debugLog, "true");
    EXPECT_EQ(check(unbalanced().xml()).document, quiet.document);
    EXPECT_THAT(log.lines(), IsSupersetOf({"2 Starte Einlesen mit tarmeko-Reader ...", "2 tarmeko eingelesen. RC:0",
                                           "1 Beende Verarbeitung von Tarmeko-Verarbeitung"}));
    EXPECT_THAT(log.lines(), AllOf(Contains(StartsWith("1 tarmeko  ")), Contains(StartsWith("1 ORX  "))));
}

TEST_F(Library, ChecksSideBySideWithTheSameOutcome) {
    const auto filing = withStrayContexts(unbalanced(), 2).xml();
    std::vector<std::future<Outcome>> runs(4);
    // std::launch::async forces threads of their own, which share the plug-in, the context and the
    // offices, while this thread makes a fifth check below. They hold filing by reference, which
    // works because such futures wait for their threads when destroyed, and runs is destroyed
    // before filing.
    for (auto& run : runs)
        run = std::async(std::launch::async, [&] { return check(filing); });
    const auto expected = check(filing).document;
    for (auto& run : runs)
        EXPECT_EQ(run.get().document, expected);
}

} // namespace
} // namespace vexo::host
