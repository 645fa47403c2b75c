/*
 * Reads three unaltered filings, the default one, one for braFiscal and one for gaapFiscal on
 * version 5.3, and expects no findings and a clean result from each.
 */
#include <gmock/gmock.h>

#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

TEST(Filing, TheBaseFilingsAreSound) {
    for (const FilingBuilder& filing : {FilingBuilder(), FilingBuilder(EntryPoint::braFiscal),
                                        FilingBuilder(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3)}) {
        const FilingOutcome outcome = readFiling(filing);
        EXPECT_THAT(outcome.findings, IsEmpty());
        EXPECT_EQ(outcome.result, RunResult::clean);
    }
}

} // namespace
} // namespace tarmeko_7_43::test
