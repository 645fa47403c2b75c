/*
 * Loads the built-in archive, reads from it which schema location belongs to which envelope
 * namespace, and parses small filings in each envelope against the archive's grammar pool. One
 * parser serves all the documents, so the findings in the shared sink are cleared before each
 * parse.
 */
#include "plugins/quorvel/archive/BuiltInArchive.h"
#include "reader/Core/Parser/XmlParser.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43 {
namespace {

using testing::Each;
using testing::IsEmpty;

TEST(BuiltInArchive, ValidatesTheInstanceInsideEitherEnvelope) {
    Archive archive;
    archive.readBuffer(vexo::tarmeko::builtInArchive(), true);
    ASSERT_NE(archive.getGrammarPool(), nullptr);

    test::TestRun run(&archive);
    std::vector<SchemaLocation> locations;
    // The first child element of a mapping holds the namespace and the last one the location.
    for (const DOMElement& mapping :
         ChildElements(run.parse(archive.getBySystemId(u"TarmekoNamespaceMapping.xml").view())))
        locations.emplace_back(textOf(*mapping.getFirstElementChild()), textOf(*mapping.getLastElementChild()));
    ASSERT_EQ(locations.size(), 2U);
    XmlParser parser(archive.getGrammarPool());
    parser.addSchemaLocations(locations, nullptr);

    for (const auto& [envelopeNamespace, location] : locations) {
        const std::string start = logText("<Umschlag xmlns='", envelopeNamespace, "'>");
        const auto findingsFor = [&](const std::string& payload) {
            run.sink.findings.clear();
            parser.parse(start + test::block(payload) + "</Umschlag>", true, run.context);
            return run.sink.findings;
        };
        EXPECT_THAT(findingsFor(test::instance("")), IsEmpty());
        for (const std::string& invalid : {test::instance("\n<xbrli:unit id='u'/>"), test::instance("\n<t:unknown/>"),
                                           std::string("\n<other xmlns='urn:other'/>")}) {
            const auto findings = findingsFor(invalid);
            // Has to stop the test: front() needs a finding, and Each would pass on an empty list.
            ASSERT_THAT(findings, Not(IsEmpty())) << invalid;
            EXPECT_THAT(run.sink.codes(), Each("170105000"));
            EXPECT_EQ(findings.front().line, 2U);
        }
    }
}

} // namespace
} // namespace tarmeko_7_43
