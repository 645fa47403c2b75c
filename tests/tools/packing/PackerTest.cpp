/*
 * Writes small taxonomies to a temporary folder, packs them and reads the result back as an
 * archive, or expects packing to fail with a text that names the offending file. Each case is a
 * map from relative path to content, which pack() turns into real files. The archive knows files
 * by bare name, so folders matter for finding them but not for looking them up.
 */
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tools/packing/Packer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vexo::packing {
namespace {

using namespace tarmeko_7_43::test;
using testing::HasSubstr;

struct Packing : testing::Test {
    ~Packing() override { remove_all(folder); }

    tarmeko_7_43::Archive pack(const Files& files) const {
        // Cleared first because a test may pack several cases in turn, and files left from the
        // previous one would be packed too.
        remove_all(folder);
        for (const auto& [name, content] : files) {
            create_directories((folder / name).parent_path());
            // The temporary stream closes at the end of the statement, so the content is on disk
            // before the packer reads it.
            std::ofstream(folder / name) << content;
        }
        Packer packer;
        packer.addTaxonomy(folder);
        tarmeko_7_43::Archive archive;
        archive.readBuffer(packer.packAndVerify(), false);
        return archive;
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "packing-" + std::to_string(getpid());
};

std::string linkbaseRef(const std::string& href) {
    return "<link:linkbaseRef xlink:href='" + href + "'/>";
}

// The two catalog.xml files share a name without causing an error, since they are not packed at
// all. Two linkbases of the same name do fail, as the table of failures shows.
TEST_F(Packing, TakesSchemasAndLinkbasesByFileNameAndLetsThemReplaceBundledOnes) {
    const auto archive =
        pack({{"a/t.xsd", schema("", linkbaseRef("../b/l.xml"))},
              {"b/l.xml", linkbase("<link:loc xlink:href='../a/t.xsd#x'/><link:loc xlink:href='#y'/>")},
              {"b/xbrldi-2006.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>"},
              {"a/catalog.xml", "<catalog/>"},
              {"b/catalog.xml", "<catalog/>"}});
    EXPECT_EQ(archive.getSystemIdForNamespace(testNamespace), u"t.xsd");
    EXPECT_TRUE(archive.hasSystemId(u"l.xml"));
    EXPECT_FALSE(archive.hasSystemId(u"catalog.xml"));
    // The file supplied here declares no target namespace, so the empty result proves that it took
    // the place of the bundled one.
    EXPECT_EQ(archive.findBySystemId(u"xbrldi-2006.xsd")->targetNamespace, u"");
}

// Three missing targets go unreported: a label linkbase, a roleRef, and a loc in a linkbase that
// no schema reaches. The same loc in a reached linkbase is an error.
TEST_F(Packing, DoesNotAskForWhatDiscoveryLeavesAlone) {
    EXPECT_NO_THROW(pack({{"t.xsd", schema("", linkbaseRef("t-label-en.xml") + linkbaseRef("l.xml"))},
                          {"l.xml", linkbase("<link:roleRef xlink:href='nix.xsd#role'/>")},
                          {"unreached.xml", linkbase("<link:loc xlink:href='nix.xsd#x'/>")}}));
}

TEST_F(Packing, FailsNamingTheFile) {
    const std::string withLinkbase = schema("", linkbaseRef("l.xml"));
    const std::pair<Files, std::string> cases[] = {
        {{{"a/l.xml", linkbase("")}, {"b/l.xml", linkbase("")}}, "b/l.xml has the same name as"},
        {{{"t.xsd", withLinkbase}}, "t.xsd refers to 'l.xml', which is missing"},
        {{{"t.xsd", withLinkbase}, {"l.xml", linkbase("<link:loc xlink:href='nix.xsd#x'/>")}},
         "l.xml refers to 'nix.xsd'"},
        {{{"t.xsd", schema("", "<link:linkbase xsi:schemaLocation='urn:a nix.xsd'/>")}}, "t.xsd refers to 'nix.xsd'"},
        {{{"t.xsd", schema("<import namespace='urn:nix'/>")}}, "t.xsd refers to 'urn:nix'"},
        {{{"l.xml", "\n<link"}}, "l.xml, line 2"},
        {{{"t.xsd", schema("<element name='a' type='t:unknown'/>")}}, "the grammar pool does not build"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { pack(each.first); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
}

} // namespace
} // namespace vexo::packing
