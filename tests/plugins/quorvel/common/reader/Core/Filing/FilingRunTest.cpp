#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using Step = RecordingObserver::Update;

TEST(FilingRun, TheBaseFilingsAreSound) {
    for (const FilingBuilder& filing : {FilingBuilder(), FilingBuilder(EntryPoint::braFiscal),
                                        FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3)}) {
        const FilingOutcome outcome = readFiling(filing);
        EXPECT_THAT(outcome.findings, IsEmpty());
        EXPECT_EQ(outcome.result, RunResult::clean);
        EXPECT_THAT(outcome.logger.lines, Contains("Tarmeko Instanzdokument-Validierung war erfolgreich."));
        EXPECT_THAT(outcome.observer.updates, IsSupersetOf({Field(&Step::step, 8), Field(&Step::step, 9)}));
    }
}

TEST(FilingRun, StopsWithoutAReferenceContext) {
    const FilingOutcome outcome =
        readFiling(FilingBuilder().add(text("nt.text").in(duration("H", "2022-07-01", "2022-12-31"))));
    EXPECT_THAT(outcome.codes(), ElementsAre("170205118"));
    EXPECT_EQ(outcome.result, RunResult::stopped);
}

TEST(FilingRun, AFaultyTransferEntryFailsThePassBeforeTheTransfer) {
    const FilingBuilder filing = FilingBuilder().announce("STU").transfer({transferEntry("bsAss", "bs.unknown", "1")});
    const FilingOutcome outcome = readFiling(filing);
    EXPECT_THAT(outcome.findings, Contains(AllOf(Field(&Finding::code, "170145086"),
                                                 Field(&Finding::line, filing.lineOf("hbst.transfer.bsAss.name")),
                                                 Field(&Finding::text, Not(HasSubstr("nach Ausführung"))))));
    EXPECT_THAT(outcome.logger.lines, Contains("Tarmeko Instanzdokument-Validierung war fehlerhaft."));
}

} // namespace
} // namespace tarmeko_7_43::test
