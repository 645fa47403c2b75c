/*
 * Checks how a result document turns into findings, printed lines and an exit status. readFindings
 * parses the XML, toLine writes a finding behind its file name, and judge weighs the findings
 * against the combined codes of reading and processing.
 */
#include "host/cli/Verdict.h"

#include <gmock/gmock.h>

namespace vexo::host {
namespace {

TEST(Findings, ReadAsACompilersDo) {
    const auto findings = readFindings(R"(<VexoBearbeiteVorgang xmlns="urn:test">
        <FehlerRegelpruefung><Feldidentifikator>bs.ass</Feldidentifikator>
            <FachlicheFehlerId>170135083</FachlicheFehlerId><Text>[57,9] a &lt;
b</Text></FehlerRegelpruefung>
        <FehlerRegelpruefung><Feldidentifikator>gaap:bs.ass</Feldidentifikator><Mehrfachzeilenindex>1</Mehrfachzeilenindex>
            <FachlicheFehlerId>170205010</FachlicheFehlerId><Text>[57] überein</Text></FehlerRegelpruefung>
        <Hinweis><Feldidentifikator>ns}gcd:id</Feldidentifikator><Mehrfachzeilenindex>3</Mehrfachzeilenindex>
            <FachlicheHinweisId>7</FachlicheHinweisId><Text>'$/a[1]/gcd:id[3]$' 5 $/kg</Text></Hinweis>
        </VexoBearbeiteVorgang>)");

    std::vector<std::string> lines;
    for (const auto& finding : findings)
        lines.push_back(toLine("f.xml", finding));
    // The position [57,9] moves in front and the line break in the text becomes a space, while
    // [57] without a column stays in the text. An index of 1 is not shown, one of 3 is. The path
    // between dollar signs shrinks to its last name, but the lone dollar in "5 $/kg" survives.
    EXPECT_THAT(lines, testing::ElementsAre("f.xml:57:9: Fehler 170135083: a < b",
                                            "f.xml: Fehler 170205010 (gaap:bs.ass): [57] überein",
                                            "f.xml: Hinweis 7 (gcd:id[3]): 'gcd:id' 5 $/kg"));
    EXPECT_EQ(judge(ResultCode::errorsFound, findings).text, "2 Fehler gefunden, 1 Hinweis");
    EXPECT_THROW(readFindings("<VexoBearbeiteVorgang>"), std::runtime_error);
}

TEST(Verdict, IsNeverCleanAfterErrorsOrAFailure) {
    using enum ResultCode;
    struct Case {
        ResultCode read;
        ResultCode processed;
        std::size_t listedErrors;
        ExitStatus expected;
    };
    for (const auto& [read, processed, listedErrors, expected] : {
             Case{ok, ok, 0, ExitStatus::noErrors},
             Case{ok, hintsFound, 0, ExitStatus::noErrors},
             Case{errorsFound, ok, 0, ExitStatus::errorsFound},
             Case{errorsFound, hintsFound, 0, ExitStatus::errorsFound},
             Case{hintsFound, errorsFound, 0, ExitStatus::errorsFound},
             Case{readFailed, invalidRecipient, 1, ExitStatus::errorsFound},
             Case{readFailed, ok, 0, ExitStatus::notChecked},
             Case{errorsFound, invalidRecipient, 1, ExitStatus::notChecked},
         })
        EXPECT_EQ(judge(combineResultCodes(read, processed), std::vector<Finding>(listedErrors)).status, expected)
            << toNumber(read) << ", " << toNumber(processed);
}

} // namespace
} // namespace vexo::host
