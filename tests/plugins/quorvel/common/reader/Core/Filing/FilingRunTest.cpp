/*
 * Sends whole filings through the reader and checks what comes back: findings, result, log lines
 * and the steps reported to the observer. Most of the cases change single facts of a base filing
 * and read it with the shared helper; the one without field names calls the reader directly.
 * Several add a transfer entry, because the checks run before and after a transfer and the text of
 * a finding tells the two passes apart.
 */
#include "reader/TarmekoReader.h"
#include "tests/config/taxonomy/support/SampleArchive.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using Step = RecordingObserver::Update;

FilingBuilder transferOf(Item entry) {
    return FilingBuilder().announce("STU").transfer({std::move(entry)});
}

TEST(FilingRun, TheBaseFilingsAreSound) {
    for (const FilingBuilder& filing : {FilingBuilder(), FilingBuilder(EntryPoint::braFiscal),
                                        FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3)}) {
        const FilingOutcome outcome = readFiling(filing);
        EXPECT_THAT(outcome.findings, IsEmpty());
        EXPECT_EQ(outcome.result, RunResult::clean);
        EXPECT_THAT(outcome.logger.lines, Contains("Tarmeko Instanzdokument-Validierung war erfolgreich."));
        // Asks for steps 8 and 9 only; further updates may surround them.
        EXPECT_THAT(outcome.observer.updates, IsSupersetOf({Field(&Step::step, 8), Field(&Step::step, 9)}));
    }
}

TEST(FilingRun, ThrowsIfTheCallerNamesNoFields) {
    const TarmekoReader reader(sampleArchive());
    RecordingSink sink;
    EXPECT_THAT([&] { reader.read(FilingBuilder().xml(), nullptr, nullptr, sink, nullptr, nullptr); },
                ThrowsMessage<std::runtime_error>(StrEq("FeldInfoIterator nicht verfügbar.")));
}

TEST(FilingRun, StopsWithoutAReferenceContext) {
    const FilingOutcome outcome =
        readFiling(FilingBuilder().add(text("nt.text").in(duration("H", "2022-07-01", "2022-12-31"))));
    // Allows this one finding and no other, so nothing may be reported after the stop.
    EXPECT_THAT(outcome.codes(), ElementsAre("170205118"));
    EXPECT_EQ(outcome.result, RunResult::stopped);
}

TEST(FilingRun, AFaultyTransferEntryFailsThePassBeforeTheTransfer) {
    const FilingBuilder filing = transferOf(transferEntry("bsAss", "bs.unknown", "1"));
    const FilingOutcome outcome = readFiling(filing);
    // The finding has to point to the name inside the transfer entry and must lack the suffix
    // about the transfer, which shows that it stems from the first pass.
    EXPECT_THAT(outcome.findings, Contains(AllOf(Field(&Finding::code, "170145086"),
                                                 Field(&Finding::line, filing.lineOf("hbst.transfer.bsAss.name")),
                                                 Field(&Finding::text, Not(HasSubstr("nach Ausführung"))))));
    EXPECT_THAT(outcome.logger.lines, Contains("Tarmeko Instanzdokument-Validierung war fehlerhaft."));
}

// Both filings break the same sum, one by transferring 1.00 to "bs.ass", the other by stating
// 26001.00 at once. The code is the same, so the suffix is all that tells them apart.
TEST(FilingRun, OnlyWhatIsFoundAfterATransferSaysSo) {
    const auto wrongSum = [](const auto& text) {
        return ElementsAre(AllOf(Field(&Finding::code, "170105043"), Field(&Finding::text, text)));
    };
    const auto afterTransfer = EndsWith("nach Ausführung der Umgliederung/Überleitung festgestellt.");

    EXPECT_THAT(readFiling(transferOf(transferEntry("bsAss", "bs.ass", "1.00"))).findings, wrongSum(afterTransfer));
    EXPECT_THAT(readFiling(FilingBuilder().set(stock("bs.ass", "26001.00"))).findings, wrongSum(Not(afterTransfer)));
}

TEST(FilingRun, GoesThroughWithBrokenReferencesAndUnreadableAmounts) {
    Item withoutUnit = transferEntry("bsEqLiab", "bs.eqLiab.accruals", "1.00");
    // Relies on the amount being the last child of the entry, as that is the fact to be left
    // without a valid unit.
    withoutUnit.children.back().unit = "D";

    const struct {
        const char* name;
        FilingBuilder filing;
        const char* code;
    } cases[] = {
        {"a fact without a context", FilingBuilder().addXml("<gaap:nt.text contextRef='EUR'>?</gaap:nt.text>"),
         "170105033"},
        {"a new fact without a unit", transferOf(withoutUnit), "170105034"},
        {"a new fact without a number", transferOf(transferEntry("bsEqLiab", "bs.eqLiab.accruals", ".50")),
         "170105081"},
        {"a spoilt fact with a duplicate",
         transferOf(transferEntry("bsAss", "bs.ass", ".50")).add(stock("bs.ass", "26000.00")), "170105081"},
    };
    // Asks whether the code is among the findings, as one fault may cause others. The result
    // matters just as much: "findings" instead of "stopped" shows that the run went on to its end.
    for (const auto& [name, filing, code] : cases) {
        const FilingOutcome outcome = readFiling(filing);
        EXPECT_THAT(outcome.codes(), Contains(code)) << name;
        EXPECT_EQ(outcome.result, RunResult::findings) << name;
    }
}

} // namespace
} // namespace tarmeko_7_43::test
