/*
 * Builds small taxonomies from strings and checks the networks that their arcs form. A capital
 * letter stands for a concept and a pair such as AB for an arc from A to B, and results are read
 * back as letters in the same way. The tests cover which arcs survive prohibition, how children
 * are ordered, which cycles are found, how networks are selected by id, and how ancestors are
 * followed across several networks.
 */
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

std::string presentation(std::string_view ends, std::string_view attributes = {}) {
    return arcs(arcroles::parentChild, ends, attributes);
}

// Gives the names of A's children in network order. The result is empty both when A has no node in
// the network and when the node has no children.
std::string childrenOfA(const std::string& links) {
    const TestTaxonomy taxonomy({items("ABCDE"), links});
    std::string names;
    if (const Node* node = taxonomy.network(arcroles::parentChild).findNode(&taxonomy['A']))
        for (const Edge& child : node->getChildren())
            names += toUtf8(child.node->getObject()->getName());
    return names;
}

TEST(Network, TheLastEquivalentArcOfTheHighestPriorityDecides) {
    // Both arcs lead from A to B. The higher priority wins, and on equal priority the later arc
    // does. Arcs that differ in order or preferred label are not equivalent, so a prohibition
    // misses the other arc and two plain ones yield BB. An order of 1.0 equals the default, and
    // title and namespace declarations do not matter.
    const struct {
        const char *first, *second, *children;
    } cases[] = {
        {"", "", "B"},
        {"priority='1' use='prohibited'", "", ""},
        {"priority='+1'", "use='prohibited'", "B"},
        {"", "priority='-1' use='prohibited'", "B"},
        {"", "use='prohibited'", ""},
        {"use='prohibited'", "", "B"},
        {"order='1.0' xlink:title='x' xmlns:p='urn:p'", "use='prohibited'", ""},
        {"order='2'", "use='prohibited'", "B"},
        {"order='2'", "", "BB"},
        {"preferredLabel='urn:r'", "", "BB"},
    };
    for (const auto& [first, second, children] : cases)
        EXPECT_EQ(childrenOfA(link("presentationLink", presentation("AB", first)) +
                              link("presentationLink", presentation("AB", second))),
                  children)
            << first << " | " << second;

    // A prohibition acts only within its own link role, so the arc in the other role survives.
    EXPECT_EQ(childrenOfA(link("presentationLink", presentation("AB")) +
                          link("presentationLink", presentation("AB", "use='prohibited'"), u"urn:other")),
              "B");
}

TEST(Network, ChildrenAscendByOrderAndEqualOnesAreReversed) {
    // C and D share the default order of 1 and come out reversed, followed by E with 1.5 and B
    // with 10.
    EXPECT_EQ(childrenOfA(link("presentationLink", presentation("AB", "order='10'") + presentation("AC AD") +
                                                       presentation("AE", "order='1.5'"))),
              "DCEB");
}

// Gives the concepts along the cycle, with the first one repeated at the end, or nothing if there
// is no forbidden cycle.
std::string cycleOf(std::string_view cyclesAllowed, const std::string& content) {
    const TestTaxonomy taxonomy({items("ABCDE"), refTo("arcrole", "urn:a", "t.xsd#a") + link("definitionLink", content),
                                 arcroleType("urn:a", cyclesAllowed)});
    return namesOf(taxonomy.network(u"urn:a").getCycle());
}

TEST(Network, FindsTheFirstCycleThatItsArcroleForbids) {
    // Where undirected cycles are allowed, only those that follow the arcs' direction count. Where
    // none are allowed, two routes to one concept suffice: ABDCA goes down by B to D and back up
    // by C.
    const struct {
        const char *ends, *undirectedAllowed, *noneAllowed;
    } cases[] = {
        {"AB AC CD", "", ""},
        {"AA", "AA", "AA"},
        {"AB BA", "ABA", "ABA"},
        {"AB BC CD DB", "BCDB", "BCDB"},
        {"AC AB BD CD", "", "ABDCA"},
        {"AB CD DE EC", "CDEC", "CDEC"},
        {"AX XA", "", ""}, // X is no concept.
    };
    for (const auto& [ends, undirectedAllowed, noneAllowed] : cases) {
        EXPECT_EQ(cycleOf("any", arcs(u"urn:a", ends)), "") << ends;
        EXPECT_EQ(cycleOf("undirected", arcs(u"urn:a", ends)), undirectedAllowed) << ends;
        EXPECT_EQ(cycleOf("none", arcs(u"urn:a", ends)), noneAllowed) << ends;
    }
    // Two arcs that differ in order both remain, and this pair alone already closes an undirected
    // cycle.
    EXPECT_EQ(cycleOf("none", arcs(u"urn:a", "AB") + arcs(u"urn:a", "AB", "order='2'")), "ABA");
}

TEST(Network, ACycleIsFoundBehindCountlessPaths) {
    // The 24 steps allow 6^24 paths, about 4.7 * 10^18, so the search cannot follow each path and
    // must not enter finished nodes again. The only directed cycle is the loop at Z, apart from
    // the chain.
    std::string content; // Six ways for each step from A to Y.
    for (char from = 'A'; from < 'Y'; ++from)
        for (int order = 0; order < 6; ++order)
            content += presentation(std::string{from, char(from + 1)}, logText("order='", order, "'"));
    const TestTaxonomy taxonomy(
        {items("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), link("presentationLink", content + presentation("ZZ"))});
    EXPECT_EQ(namesOf(taxonomy.network(arcroles::parentChild).getCycle()), "ZZ");
}

TEST(NetworkContainer, SelectsByPatternInTheOrderOfTheIds) {
    const TestTaxonomy taxonomy({items("AB"), link("presentationLink", presentation("AB"), u"urn:2") +
                                                  link("presentationLink", presentation("AB"), u"urn:1") +
                                                  link("presentationLink", presentation("AB"), u"") +
                                                  link("definitionLink", arcs(u"urn:a", "AB"), u"urn:2")});
    const auto select = [&](const NetworkId& pattern) {
        std::string found;
        for (const Network* network : taxonomy.get().getNetworkContainer().getNetworks(pattern))
            found += logText(network->getId().getLinkName().substr(0, 3), "[", network->getId().getLinkRole(), "]");
        return found;
    };
    NetworkId role2({}, {}, u"urn:2");
    EXPECT_EQ(select({}), "def[urn:2]pre[]pre[urn:1]pre[urn:2]");
    EXPECT_EQ(select({{}, {}, {}, {}, {}, u"urn:a"}), "def[urn:2]");
    // Empty fields of a pattern match anything, and a network whose own role is empty matches too.
    // It stays selected even after the role is negated.
    EXPECT_EQ(select(role2), "def[urn:2]pre[]pre[urn:2]");
    role2.negateLinkRole();
    EXPECT_EQ(select(role2), "pre[]pre[urn:1]");
}

TEST(CombinedNetworks, FollowsAncestorsAcrossNetworks) {
    // C has the parents B and E in the first network, and A lies above both in the second. There C
    // is also the parent of A, so going upwards runs in a circle.
    const TestTaxonomy taxonomy({items("ABCDEF"), link("presentationLink", presentation("BC EC CD"), u"urn:1") +
                                                      link("presentationLink", presentation("AB AE CA"), u"urn:2")});
    const CombinedNetworks networks(taxonomy.get().getNetworkContainer().getNetworks(NetworkId()));
    const Concept& c = taxonomy['C'];

    EXPECT_THAT(networks.getNodes(c), ElementsAre(networks.findNode(c), _));
    EXPECT_EQ(networks.findNode(taxonomy['F']), nullptr);
    EXPECT_EQ(namesOf(networks.getChildConcepts(c)), "AD");
    // Rejecting B does not hide A, which is still reached through E. C is left out although it is
    // its own ancestor.
    EXPECT_EQ(namesOf(networks.collectAncestors(c, [](const Concept& each) { return each.getName() != u"B"; })), "AE");

    int offers = 0;
    // B, E and A make three offers: A is offered once although two ways lead to it, and the circle
    // ends at C.
    EXPECT_FALSE(networks.visitAncestors(c, [&](const Concept&) { return ++offers > 0; }));
    EXPECT_EQ(offers, 3);

    // An empty name matches, and so do the concept itself and an ancestor; the child D below does
    // not.
    for (const auto* name : {u"", u"C", u"A"})
        EXPECT_TRUE(networks.matchesConceptName(name, c));
    EXPECT_FALSE(networks.matchesConceptName(u"D", c));
}

} // namespace
} // namespace tarmeko_7_43::test
