/*
 * Checks what a discovered taxonomy offers afterwards: which arcs remain in a network, where a
 * cycle is found, whether domain membership can be followed, and where an href leads. Linked
 * writes a schema and a linkbase around the given arcs, runs the discovery in its constructor and
 * then hands out the network. Hrefs feeds one small document straight to discoverTaxonomy instead,
 * so its discover has to run before resolve.
 */
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Text/StandardUris.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

// The first character of `ends` is the source label and the rest the target, so "AB" is an arc
// from A to B. Arcs other than parentChild become definition arcs and need a matching `link` in
// Linked.
std::string arc(std::string_view ends, std::string_view attributes = {},
                std::u16string_view arcrole = arcroles::parentChild) {
    return logText("<link:", arcrole == arcroles::parentChild ? "presentationArc" : "definitionArc", " xlink:arcrole='",
                   arcrole, "' xlink:from='", ends.substr(0, 1), "' xlink:to='", ends.substr(1), "' ", attributes,
                   "/>");
}

/// The items A to D, and one link between them.
struct Linked {
    explicit Linked(const std::string& arcs, std::string_view link = "presentationLink")
        : shared({{"t.xsd", schema(item("A") + item("B") + item("C") + item("D"), linkbaseRef("l.xml"))},
                  {"l.xml", linkbase(logText("<link:", link, " xlink:role='", roles::link, "'>", loc("A"), loc("B"),
                                             loc("C"), loc("D"), arcs, "</link:", link, ">"))}}) {
        EXPECT_TRUE(run.discover());
    }

    const Network& network() const { return *run.taxonomy().getNetworkContainer().getNetworks(NetworkId()).at(0); }

    // Joins the names along the cycle, with the start repeated at its end; without a cycle the
    // result is empty.
    std::u16string cycle() const {
        std::u16string names;
        for (const XmlBasedObject* object : network().getCycle())
            names += object->getName();
        return names;
    }

    // The run works on the archive and cache of `shared`, so `shared` is declared first: it is
    // built before the run and destroyed after it.
    Shared shared;
    DiscoveryRun run{shared, {Option::dimensionalValidation}};
};

TEST(DiscoveredModel, OnlyAnEquivalentArcProhibits) {
    const std::string prohibiting = arc("AB", "priority='1' use='prohibited' t:x='1' t:y='1'");
    EXPECT_THAT(Linked(arc("AB", "t:x='1' t:y='1'") + prohibiting).network().getArcs(), IsEmpty());
    // The differing t:y makes these arcs unequal, so they stay side by side.
    EXPECT_THAT(Linked(arc("AB", "t:x='1' t:y='1'") + arc("AB", "t:x='1' t:y='2'")).network().getArcs(), SizeIs(2));
}

TEST(DiscoveredModel, ParentChildForbidsCyclesButNoDiamond) {
    EXPECT_EQ(Linked(arc("AB") + arc("BC") + arc("CA")).cycle(), u"ABCA");
    EXPECT_EQ(Linked(arc("AB") + arc("BA")).cycle(), u"ABA");
    // D has two parents here, B and C, but no path returns to its start.
    EXPECT_EQ(Linked(arc("AB") + arc("AC") + arc("BD") + arc("CD")).cycle(), u"");
}

TEST(DiscoveredModel, ADomainMemberCycleEnds) {
    std::string arcs;
    // D leads into the loop A, B, C without belonging to it. The question about C must be answered
    // without circling there for ever.
    for (const char* ends : {"DA", "AB", "BC", "CA"})
        arcs += arc(ends, "", arcroles::domainMember);
    const Linked linked(arcs, "definitionLink");
    EXPECT_TRUE(linked.run.taxonomy().getDRS()->isDomainMember(*linked.run.find(u"C")));
}

class Hrefs : public Test {
protected:
    void discover(bool disallowElementScheme) {
        // Entered as dir/t.xsd but looked up as t.xsd below, as documents are found by file name.
        // The flag takes effect later, when an href is resolved.
        run.discovery.discoverTaxonomy(u"dir/t.xsd",
                                       "<r><a id='x'><b/>text<c id='ä'/></a><d id='x'/><e id='x(1)'/></r>", run.context,
                                       disallowElementScheme);
    }

    /// The name of the element that the href leads to from the root, or "-".
    std::u16string_view resolve(std::u16string_view href) {
        const ObjectCache& cache = run.taxonomy().getObjectCache();
        const DOMElement* target =
            cache.resolveHref(*cache.getDocument(u"t.xsd")->getDocumentElement(), href, run.context);
        return target ? localNameOf(*target) : u"-";
    }

    Shared shared{{}};
    DiscoveryRun run{shared};
};

TEST_F(Hrefs, AreIdsOrElementPointers) {
    // An href without '#' counts as an id. In element(/1/1/2) the numbers pick child elements,
    // text not counted: the root r, its first child a, then c. The root has three children, so
    // element(/1/4) finds nothing and the next pointer, element(x), decides.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"x", u"a"},
        {u"#x", u"a"},
        {u"../other/t.xsd#x", u"a"},
        {u"nix.xsd#x", u"-"},
        {u"#%C3%A4", u"c"},
        {u"#x(1)", u"e"},
        {u"#element(/1)", u"r"},
        {u"#element(/1/1/2)", u"c"},
        {u"#element(x/1)", u"b"},
        {u"#element(nix)element(/1/4)element(x)", u"a"},
        {u"#element(x)other(x)", u"-"},
        {u"#element(/1/0)", u"-"},
        {u"#element(/1/1x)", u"-"},
        {u"#element(/1/)", u"-"},
    };
    discover(false);
    for (const auto& [href, target] : cases)
        EXPECT_EQ(resolve(href), target) << toUtf8(href);
    // Two elements carry the id 'x'; the first one wins, and the log mentions the id.
    EXPECT_THAT(run.logger.lines, Contains(StartsWith("Die id 'x' (URI: dir/t.xsd, Zeile: 1, ")));
}

TEST_F(Hrefs, ElementPointersCanBeDisallowed) {
    discover(true);
    EXPECT_EQ(resolve(u"#x"), u"a");
    EXPECT_THAT([&] { resolve(u"#element(x)"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Das Dokument 't.xsd' enthaelt eine ungueltige Elementreferenz: element(x)")));
}

} // namespace
} // namespace tarmeko_7_43::test
