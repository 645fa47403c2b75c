/*
 * Checks how concepts, types, links and roles are read from a schema and its linkbase. A Draft
 * holds the declarations, links and appinfo as text, and constructing a TestTaxonomy from it reads
 * them, so bad input already throws there. Most tests query the finished taxonomy by letters that
 * stand for concepts, while the walk tests pass a recorder through it and compare the order of the
 * calls. Some repeated definitions are rejected and others are only logged, and separate tests
 * mark that border.
 */
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/LabelLink.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

std::string restrictionOf(std::string_view base, std::string_view name) {
    return logText("<complexType name='", name, "'><simpleContent><restriction base='", base,
                   "'/></simpleContent></complexType>");
}

TEST(Concept, ReadsItsDeclaration) {
    const TestTaxonomy taxonomy({items("A", "nillable='true' abstract='true' xbrli:balance='debit'") +
                                 declare("B", "substitutionGroup='t:A' nillable='1' abstract='1'")});
    const Concept& a = taxonomy['A'];
    EXPECT_EQ(a.getClarkName(), u"{urn:test}A");
    EXPECT_TRUE(a.isNillable() && a.isAbstract());
    EXPECT_EQ(a.getBalance(), u"debit");
    EXPECT_EQ(a.getPeriodType(), PeriodType::instant);

    const Concept& b = taxonomy['B'];
    // B writes 1 where A writes true, and only true counts as set. Balance and period type are not
    // taken over from the head either.
    EXPECT_FALSE(b.isNillable() || b.isAbstract());
    EXPECT_EQ(b.getPeriodType(), PeriodType::undefined);
    // B names no type of its own and gets it from its head A.
    EXPECT_TRUE(b.hasType(ns::xbrli, u"monetaryItemType"));
    EXPECT_TRUE(b.hasSubstitutionGroup(testNamespace, u"A"));
    // A concept does not belong to the group that it heads itself.
    EXPECT_FALSE(a.hasSubstitutionGroup(testNamespace, u"A"));
    // Two results of getType compare unequal even for the same concept, so comparing them cannot
    // tell whether two concepts share a type.
    EXPECT_NE(b.getType(), b.getType());
}

TEST(Concept, IsATupleUnderAnyPrefixAndThroughItsHeads) {
    // Prefixes are resolved where they are declared: i leads to the XBRL namespace, whereas C
    // binds the usual prefix to another one. A becomes a tuple only through its head B.
    const TestTaxonomy taxonomy({declare("A", "substitutionGroup='t:B'") +
                                 declare("B", logText("xmlns:i='", ns::xbrli, "' substitutionGroup='i:tuple'")) +
                                 declare("C", "xmlns:xbrli='urn:other' substitutionGroup='xbrli:tuple'")});
    EXPECT_TRUE(taxonomy['A'].isTuple());
    EXPECT_TRUE(taxonomy['B'].isTuple());
    EXPECT_FALSE(taxonomy['C'].isTuple());
}

// A and C are heads of each other, B leads into that circle and D is its own head. These queries
// climb from head to head, so the test is passed by returning at all.
TEST(Concept, ACycleOfHeadsEnds) {
    const TestTaxonomy taxonomy({declare("AB", "substitutionGroup='t:C'") + declare("C", "substitutionGroup='t:A'") +
                                 declare("D", "substitutionGroup='t:D'")});
    for (const char name : {'A', 'B', 'C', 'D'})
        EXPECT_FALSE(taxonomy[name].isDimension() || taxonomy[name].hasType(ns::xbrli, u"pureItemType"));
}

TEST(Type, SeesOneUnprefixedRestriction) {
    // The type one restricts an item type directly and is recognised. For two this would take a
    // second step, and prefixed is written with a prefix on its schema elements; neither is traced
    // back to monetaryItemType, yet both still count as simple.
    const TestTaxonomy taxonomy(
        {restrictionOf("xbrli:monetaryItemType", "one") + restrictionOf("t:one", "two") +
         logText("<x:complexType name='prefixed' xmlns:x='", ns::xsd, "'><x:simpleContent>",
                 "<x:restriction base='xbrli:monetaryItemType'/></x:simpleContent></x:complexType>") +
         declare("A", "substitutionGroup='xbrli:item' type='t:one'") +
         declare("B", "substitutionGroup='xbrli:item' type='t:two'") +
         declare("C", "substitutionGroup='xbrli:item' type='t:prefixed'")});
    EXPECT_TRUE(taxonomy['A'].getType().isMonetaryItemType() && taxonomy['A'].getType().isNumericItemType());
    for (const char name : {'B', 'C'}) {
        EXPECT_FALSE(taxonomy[name].getType().isNumericItemType());
        EXPECT_TRUE(taxonomy[name].getType().isSimple());
    }
}

TEST(Type, KnowsAChoiceOverAHead) {
    // Makes a tuple whose content is a choice with a single reference; occurs takes extra
    // attributes of the choice element.
    const auto choice = [](std::string_view name, std::string_view occurs, std::string_view ref) {
        return declare(name, "substitutionGroup='xbrli:tuple'",
                       logText("<complexType><choice ", occurs, "><element ref='", ref, "'/></choice></complexType>"));
    };
    const TestTaxonomy taxonomy({choice("A", "", "t:x.head") + choice("B", "maxOccurs='unbounded'", "t:x.head") +
                                 choice("C", "", "t:M") + item("x.head") +
                                 declare("MN", "substitutionGroup='t:x.head'")});
    // The two answers exclude each other: an unbounded choice is repeatable and no longer a plain
    // one. C refers to M, which is a member and not a head, so it is no choice.
    EXPECT_TRUE(taxonomy['A'].getType().isChoice() && !taxonomy['A'].getType().isRepeatableChoice());
    EXPECT_TRUE(!taxonomy['B'].getType().isChoice() && taxonomy['B'].getType().isRepeatableChoice());
    EXPECT_FALSE(taxonomy['C'].getType().isChoice());
    EXPECT_EQ(
        namesOf(taxonomy.get().getConcept(taxonomy['A'].getType().getChoiceHead())->getSubstitutionGroupMembers()),
        "MN");
}

// Writes one word per call, so that a whole walk can be compared as a single string.
struct WalkRecorder : IValidatingTaxonomyPartHandler {
    std::string seen;

    void handleTaxonomy(const Taxonomy&, ProcessingContext&) override { seen += "taxonomy "; }
    void handleConcept(const Concept& part, ProcessingContext&) override {
        // Concepts from other namespaces, such as those of imported schemas, would otherwise
        // clutter the expected strings.
        if (part.getQName().getNamespaceUri() == testNamespace)
            note("", part);
    }
    void handleLinkbase(const Linkbase&, ProcessingContext&) override { seen += "linkbase "; }
    void handleLink(const Link&, ProcessingContext&) override { seen += "link "; }
    void handleLabelLink(const LabelLink&, ProcessingContext&) override { seen += "labelLink "; }
    void handleResource(const Resource& part, ProcessingContext&) override { note("resource:", part); }
    void handleLabel(const Label& part, ProcessingContext&) override { note("label:", part); }
    void handleLocator(const Locator& part, ProcessingContext&) override { note("loc:", part); }
    void handleArc(const Arc& part, ProcessingContext&) override { note("", part); }
    void handleNetwork(const Network&, ProcessingContext&) override { seen += "network "; }
    void handleRole(const Role& part, ProcessingContext&) override { note("role:", part); }

    void note(std::string_view kind, const XmlBasedObject& part) { seen += logText(kind, part.getName(), " "); }
};

std::string walk(const Draft& draft) {
    TestTaxonomy taxonomy(draft);
    WalkRecorder recorder;
    taxonomy.get().acceptAll(recorder, taxonomy.run.context);
    return recorder.seen;
}

TEST(Taxonomy, IsWalkedInAFixedOrder) {
    // A comes up twice, once as a member of T and once for itself. The resources x and y and the
    // roles r and s are written in reverse, yet they are visited by name. A label is handed over
    // first as a resource and then as a label.
    EXPECT_EQ(
        walk({.declarations = tuples("T", "A") + items("A"),
              .links = link("labelLink", arcs(arcroles::conceptLabel, "Ty") + resource("label", "y", roles::label) +
                                             resource("label", "x", roles::label) + loc("A")),
              .appinfo = roleType("urn:s", {}) + roleType("urn:r", {})}),
        "taxonomy T A A linkbase link labelLink resource:x label:x resource:y label:y loc:A loc:A loc:T "
        "link:labelArc network role:r role:s ");
}

TEST(Taxonomy, ATupleThatContainsItselfIsWalkedOnce) {
    // Every concept starts a walk of its own through its members, and a member already on the path
    // is not entered again. From T this gives T U, without the inner T, and from U it gives U T.
    EXPECT_EQ(walk({tuples("T", "TU") + tuples("U", "T")}), "taxonomy T U U T linkbase ");
}

TEST(Taxonomy, DropsLocatorsAndArcsOutsideALink) {
    // The same locator and arcs stand once directly in the linkbase and once in a foreign element.
    // Neither place makes them part of a link, so the walk shows just the empty link and no
    // network.
    const std::string stray = loc("A") + arcs(arcroles::parentChild, "AA");
    EXPECT_EQ(walk({items("A"), stray + link("presentationLink", "") + "<t:other>" + stray + "</t:other>"}),
              "taxonomy A linkbase link ");
}

TEST(Taxonomy, RejectsWhatItCannotFile) {
    const std::string label = resource("label", "x", roles::label);
    // Uniqueness goes by the name of a concept, the label of a resource and the URI of a role
    // reference. The two references clash although their roles differ. The last case fails because
    // a weight must be a complete decimal number.
    const std::pair<Draft, const char*> cases[] = {
        {{items("AA")},
         "Mehrfachvorkommnis von class tarmeko_7_43::Concept '{urn:test}A' vorgefunden (URI: t.xsd, Zeile: 1"},
        {{"", link("labelLink", label + label)},
         "Mehrfachvorkommnis von class tarmeko_7_43::Label 'x' vorgefunden (URI"},
        {{"", link("referenceLink", resource("reference", "x", u"urn:1") + resource("reference", "x", u"urn:2"))},
         "Mehrfachvorkommnis von class tarmeko_7_43::Reference 'x'"},
        {{.appinfo = refTo("role", "urn:r", "#r") + refTo("role", "urn:r", "#r")},
         "Mehrfachvorkommnis von class tarmeko_7_43::RoleRef 'urn:r'"},
        {{items("AB"), link("calculationLink", arcs(arcroles::summationItem, "AB", "weight='1.x'"))},
         "Arc / weight order - Unable to instantiate VytDecimal from char sequence '1.x': "},
    };
    // Only the beginning is compared, since the messages go on with details such as the place of
    // the element.
    for (const auto& each : cases)
        EXPECT_THAT([&] { TestTaxonomy{each.first}; }, ThrowsMessage<std::runtime_error>(StartsWith(each.second)));

    // The kind of resource has to fit its link: a label within a referenceLink is rejected.
    EXPECT_THAT(
        [&] {
            TestTaxonomy({"", link("referenceLink", label)});
        },
        Throws<TarmekoException>(Property(
            &TarmekoException::getMessage,
            StartsWith(
                "Ein 'label'-Element wurde unter einem anderen Element als einem 'labelLink'-Element gefunden (URI"))));
}

TEST(Taxonomy, KeepsTheFirstOfWhatMayBeRepeated) {
    // E has no substitution group and is thus a plain element definition, not a concept. Two of
    // these are merely logged, whereas two concepts of one name make the construction fail.
    const TestTaxonomy taxonomy({.declarations = declare("EE", "") + restrictionOf("xbrli:pureItemType", "p") +
                                                 restrictionOf("xbrli:sharesItemType", "p") +
                                                 declare("A", "substitutionGroup='xbrli:item' type='t:p'"),
                                 .appinfo = roleType("urn:r", {"label"}) + roleType("urn:r", {})});
    // The first definition of p restricts pureItemType and the second sharesItemType, so this
    // holds only if the first one is kept.
    EXPECT_TRUE(taxonomy['A'].getType().isPureItemType());
    // Both role types stay in the list, but a search by URI gives the first, recognisable by its
    // one usedOn entry.
    EXPECT_THAT(taxonomy.get().getRoleTypes(), SizeIs(2));
    EXPECT_THAT(taxonomy.get().findRoleType(u"urn:r")->getUsedOn(), SizeIs(1));
    EXPECT_THAT(
        taxonomy.run.logger.lines,
        AllOf(Contains("Mehrfach definierter Typ 'p'."),
              Contains(StartsWith("Mehrfachvorkommnis von class tarmeko_7_43::ElementDefinition '{urn:test}E'"))));
}

TEST(Link, ResolvesLabelsToEachTargetOnceAndPrefersLocators) {
    // Adds two more locators under the label A, one leading to B and one to a target that does not
    // exist.
    const std::string sameLabel =
        "<link:loc xlink:label='A' xlink:href='t.xsd#B'/><link:loc xlink:label='A' xlink:href='#none'/>";
    const TestTaxonomy taxonomy(
        {items("AB"), link("labelLink", loc("A") + sameLabel + resource("label", "A", roles::label) +
                                            arcs(arcroles::conceptLabel, "Ax"))});
    const Arc& arc = *taxonomy.network(arcroles::conceptLabel).getArcs().front();
    // All locators labelled A contribute, and the resource with the same label is ignored because
    // locators exist. The unresolved one yields a null pointer, so users of the targets have to
    // check for it.
    EXPECT_THAT(arc.getFromTargets(), ElementsAre(&taxonomy['A'], &taxonomy['B'], nullptr));
    // Nothing carries the label x, which gives an empty list and not a null entry.
    EXPECT_THAT(arc.getToTargets(), IsEmpty());
}

} // namespace
} // namespace tarmeko_7_43::test
