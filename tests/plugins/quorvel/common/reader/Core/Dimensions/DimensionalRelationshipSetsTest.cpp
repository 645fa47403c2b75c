/*
 * Builds tiny taxonomies in which each concept is a letter and checks the dimensional relationship
 * sets derived from their definition links. A pair such as "PH" is an arc from P to H, and inRole
 * puts arcs into a link of one role. Building a Sets already runs the discovery, which goes from
 * primary items to hypercubes, dimensions, domains and members and may change role on the way. The
 * tests then read the sets by role, through single objects or as a text dump.
 */
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Dimensions/Domain.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

using namespace arcroles;

/// Primary items P and Q, hypercubes G and H, dimensions D and E, members A to C and M.
struct Sets : TestTaxonomy {
    // X is a plain element that serves as the typed domain of T, while the reference of U names an
    // element that does not exist. Z is not declared at all.
    explicit Sets(const std::string& links, bool asFiling = false)
        : TestTaxonomy({.declarations = items("PQABCM") + hypercubes("GH") + dimensions("DE") + declare("X", "") +
                                        dimensions("T", "xbrldt:typedDomainRef='#X'") +
                                        dimensions("U", "xbrldt:typedDomainRef='#none'"),
                        .links = links,
                        .asFiling = asFiling}) {}

    const DimensionalRelationshipSets& all() const { return *get().getDRS(); }
    // at() throws for a role without a set, so a test fails clearly and no empty set is created.
    const DRS& drs(std::u16string_view role = u"urn:1") const { return all().getDRSByRole().at(role); }
    const Hypercube& hypercube(std::u16string_view role = u"urn:1") const {
        return *drs(role).getHypercubes().at(name('H'));
    }
    // Only for dimensions that the discovery has reached: getDimension returns null for others, as
    // the test for orphans shows with E.
    const Dimension& dimension(char letter = 'D') const { return *all().getDimension((*this)[letter]); }
    const QualifiedName& name(char letter) const { return (*this)[letter].getQName(); }

    /// Without the namespace.
    std::string dump() const {
        std::ostringstream out;
        all().dump(out);
        std::string text = out.str();
        constexpr std::string_view prefix = "{urn:test}";
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
            text.erase(at, prefix.size());
        return text;
    }
};

std::string inRole(std::u16string_view role, const std::string& content) {
    return link("definitionLink", content, role);
}

// The shortest complete chain: P has hypercube H, H has dimension D, and D has domain A. The
// attributes go to the first of these arcs only.
std::string table(std::string_view hasHypercube = {}) {
    return arcs(all, "PH", hasHypercube) + arcs(hypercubeDimension, "HD") + arcs(dimensionDomain, "DA");
}

TEST(DimensionalRelationshipSets, FollowTargetRolesAndHandHypercubesDown) {
    // The arc to D names urn:2 as its target role, so the domains of D are looked up there: A is
    // found, while C, which hangs on D in urn:1, is not. Q has no hypercube of its own and gets H
    // from P, with segment and closed. The notAll arc has no attributes and shows the defaults,
    // scenario and not closed.
    const Sets sets(inRole(u"urn:1", arcs(all, "PH", "xbrldt:contextElement='segment' xbrldt:closed='1'") +
                                         arcs(notAll, "MG") + arcs(domainMember, "PQ") +
                                         arcs(hypercubeDimension, "HD", "xbrldt:targetRole='urn:2'") +
                                         arcs(dimensionDomain, "DC")) +
                    inRole(u"urn:2", arcs(dimensionDomain, "DA") + arcs(domainMember, "AB", "xbrldt:usable='false'") +
                                         arcs(dimensionDefault, "DA")));
    EXPECT_THAT(sets.dump(), AllOf(StartsWith("urn:1\n"), EndsWith("\nurn:2\n"), HasSubstr(R"(
    Hypercube G
    Primary items with 'all' relation:
    Primary items with 'notAll' relation:
        PrimaryItem M, contextElement = scenario, closed = false

)"),
                                   HasSubstr(R"(
        PrimaryItem Q, contextElement = segment, closed = true
)"),
                                   HasSubstr(R"(
        Dimension D, default member: A
            Domain A, usable = true
                DomainMember B, usable = false
)"),
                                   Not(HasSubstr("Domain C"))));

    // An object keeps the role in which it was found, here the target role and not that of the
    // hypercube.
    EXPECT_EQ(sets.dimension().findObject(sets.name('B'))->getRole(), u"urn:2");
    EXPECT_THAT(sets['Q'].getPrimaryItems(), ElementsAre(Pair(sets.name('H'), &sets.hypercube())));
    EXPECT_TRUE(sets.all().isDomainMember(sets['B']));
    // A is a domain; only the targets of domain-member arcs count as members.
    EXPECT_FALSE(sets.all().isDomainMember(sets['A']));
    EXPECT_THAT(sets.run.logger.lines, IsSupersetOf({"DIM: Neue Rolle fuer dimensional discovery: urn:1 -> urn:2",
                                                     "DIM:\t [urn:1] Domain 'A' -> Dimension ['urn:1] D'."}));
}

TEST(DimensionalRelationshipSets, AreAlwaysClosedForAFiling) {
    // The arc says closed='false', and for a filing this is overruled.
    const Sets sets(inRole(u"urn:1", table("xbrldt:closed='false'")), /*asFiling=*/true);
    EXPECT_TRUE(sets.hypercube().getAllPrimaryItems().at(sets.name('P'))->isClosed());
}

TEST(DimensionalRelationshipSets, EachRelationshipAddsTheDimensionsAgainButSharesTheirDomains) {
    const Sets sets(inRole(u"urn:1", table() + arcs(all, "QH") + arcs(domainMember, "AB PQ")) +
                    inRole(u"urn:2", arcs(all, "PH", "xbrldt:targetRole='urn:1'")));
    // In urn:1 both P and Q lead to H, and each of these arcs adds D again. The hypercube returns
    // the last of the two by name, the sets as a whole return the first.
    const auto twice = sets.hypercube().getDimensions();
    ASSERT_EQ(namesOf(twice), "DD");
    EXPECT_EQ(sets.hypercube().getDimension(sets.name('D')), twice.back());
    EXPECT_EQ(&sets.dimension(), twice.front());
    EXPECT_THAT(sets.hypercube().getAllPrimaryItems(), SizeIs(2));
    // P counts once and Q twice, by its own arc and as a member below P: three relationships, but
    // only two names in the map above.
    EXPECT_THAT(sets.hypercube().getAllPrimaryItemList(), SizeIs(3));

    const Dimension& elsewhere = *sets.hypercube(u"urn:2").getDimension(sets.name('D'));
    // The second role has a D of its own, but the domain below it is the very same object,
    // compared by address.
    EXPECT_EQ(elsewhere.getChildren().front(), twice.front()->getChildren().front());
    EXPECT_TRUE(elsewhere.getMember(sets.name('B')));
    // The shared domain is still recorded for urn:2, each object under the relationship that led
    // to it: B as a member, A as a domain.
    EXPECT_TRUE(sets.drs(u"urn:2").hasObject(domainMember, sets['B']));
    EXPECT_TRUE(sets.drs(u"urn:2").hasObject(dimensionDomain, sets['A']));
    EXPECT_FALSE(sets.drs(u"urn:2").hasObject(domainMember, sets['A']));
}

TEST(Dimension, AMemberIsUsableOnlyIfItIsEverywhere) {
    const Sets sets(inRole(u"urn:1", arcs(all, "PH") + arcs(hypercubeDimension, "HD") + arcs(dimensionDomain, "DQ DA") +
                                         arcs(domainMember, "AB BC QM") +
                                         arcs(domainMember, "AC", "xbrldt:usable='0'")));
    std::string usable, usableInFirstDomain;
    for (const char letter : std::string_view("ABCMPQ")) {
        // The boolean result serves as the count of characters to append, so a letter is added
        // once or not at all.
        usable.append(sets.dimension().getMember(sets.name(letter)), letter);
        usableInFirstDomain.append(sets.dimension().hasUsableMember(sets[letter]), letter);
    }
    // C is missing because the arc from A makes it unusable, although the one from B does not. P
    // is no member of D.
    EXPECT_EQ(usable, "ABMQ");
    // Here C counts in spite of the arc from A, the domains A and Q do not count themselves, and M
    // below Q is not found.
    EXPECT_EQ(usableInFirstDomain, "BC");
}

TEST(Dimension, IsTypedEvenIfItsReferenceLeadsNowhere) {
    const Sets sets(inRole(u"urn:1", table() + arcs(hypercubeDimension, "HT HU")));
    EXPECT_FALSE(sets.dimension('D').isTyped());
    EXPECT_TRUE(sets.dimension('T').isTyped() && sets.dimension('T').getTypedDomain());
    // A dimension with a dangling reference stays typed and just has no typed domain, so callers
    // must expect null there.
    EXPECT_TRUE(sets.dimension('U').isTyped() && !sets.dimension('U').getTypedDomain());
}

TEST(DimensionalRelationshipSets, WhatNoPrimaryItemReachesIsAnOrphan) {
    // There is no all or notAll arc, so no hypercube is reached from a primary item and all the
    // arcs remain outside the discovery.
    const Sets sets(inRole(u"urn:1", arcs(hypercubeDimension, "HD") + arcs(dimensionDomain, "DM EQ") +
                                         arcs(domainMember, "BC AB ZP") + arcs(dimensionDefault, "DM EQ")));
    EXPECT_EQ(namesOf(sets.drs().getOrphans()), "HEBAP"); // The locator Z has no target.
    EXPECT_THAT(sets.drs().getHypercubes(), IsEmpty());
    EXPECT_THAT(sets.dimension('D').getDefaultMembers(), SizeIs(1));
    // M is the default of D but not one of its members. D is known through H, whereas E hangs
    // below no hypercube.
    EXPECT_FALSE(sets.dimension('D').getMember(sets.name('M')));
    EXPECT_EQ(sets.all().getDimension(sets['E']), nullptr);

    EXPECT_THAT(
        [] { Sets(inRole(u"urn:1", arcs(domainMember, "XA"))); },
        Throws<FatalErrorException>(Property(&TarmekoException::getMessage, "Kein Konzept als Quellobjekt in arc.")));
}

TEST(DRS, KeepsTheFirstCycleBelowAHypercube) {
    // Returns the two ends of the recorded cycle as letters, or an empty text if there is none.
    // The names are copied before the Sets that owns the objects is destroyed.
    const auto cycleOf = [](const std::string& more, const std::string& otherRoles = {}) {
        const Sets sets(inRole(u"urn:1", table() + more) + otherRoles);
        const auto& cycle = sets.drs().getDirectCycle();
        return cycle ? namesOf(std::array{cycle->first, cycle->second}) : "";
    };
    // M is reached by two paths here, which is no cycle.
    EXPECT_EQ(cycleOf(arcs(domainMember, "AB AC BM CM")), "");
    EXPECT_EQ(cycleOf(arcs(domainMember, "AB BB")), "BB");
    EXPECT_EQ(cycleOf(arcs(domainMember, "AB BA")), "AB");
    // The first letter is the concept met again, the second the one whose arc leads back to it: B
    // to C to M to B gives "BM".
    EXPECT_EQ(cycleOf(arcs(domainMember, "AB BC CM MB")), "BM");
    EXPECT_EQ(cycleOf(arcs(domainMember, "BC CM MB PQ QP")), ""); // Among orphans and primary items.
    // Neither role has a cycle of its own: urn:2 leads from C to B and urn:3 from B to C. Only
    // both together close it.
    EXPECT_EQ(cycleOf(arcs(domainMember, "AC", "xbrldt:targetRole='urn:2'") +
                          arcs(domainMember, "AB", "xbrldt:targetRole='urn:3'"),
                      inRole(u"urn:2", arcs(domainMember, "CB")) + inRole(u"urn:3", arcs(domainMember, "BC"))),
              "BC");
}

TEST(Hypercube, RefusesAChildThatIsNoDimension) {
    // Without links this Sets supplies just the concepts and a context for the objects built by
    // hand below.
    Sets sets("");
    Hypercube hypercube(sets['H'], u"urn:1");
    Domain domain(sets['A'], u"urn:1", true);
    // The wrong child is neither added nor answered with an exception; only the log tells of it.
    hypercube.addChild(domain, sets.run.context);
    EXPECT_THAT(hypercube.getChildren(), IsEmpty());
    EXPECT_EQ(sets.run.logger.lines.back(), "DIM: Kindobjekt 'A' am Hypercube-Objekt 'H' ist kein Dimension-Objekt.");
}

} // namespace
} // namespace tarmeko_7_43::test
