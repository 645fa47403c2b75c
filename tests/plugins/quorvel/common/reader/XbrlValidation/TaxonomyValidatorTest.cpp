/*
 * Runs the two passes of TaxonomyValidator over small taxonomies written inline and compares what
 * they report. Each case pairs a Draft with the findings it must produce; expectFindings builds a
 * TestTaxonomy from the draft, runs validate or validateDimensional on it and flattens the
 * findings to strings. The last test instead runs both passes on one taxonomy and checks the
 * wording of the messages.
 */
#include "reader/XbrlValidation/TaxonomyValidator.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

using namespace arcroles;

struct Case {
    const char* what;
    Draft draft;
    std::vector<std::string> findings; ///< Code, key and field of each.
};

// Builds a fresh taxonomy with its own context and sink for each case, so no finding carries over
// into the next. An empty list demands that nothing is reported.
void expectFindings(std::initializer_list<Case> cases, void (*validate)(const Taxonomy&, ProcessingContext&)) {
    for (const Case& each : cases) {
        TestTaxonomy taxonomy(each.draft);
        validate(taxonomy.get(), taxonomy.run.context);
        std::vector<std::string> findings;
        for (const Finding& finding : taxonomy.run.sink.findings)
            findings.push_back(
                logText(finding.code, " ", finding.detail, finding.field.empty() ? "" : " ", finding.field));
        // Order and number must match, so a finding that is reported twice is listed twice. A
        // mismatch does not stop the cases after it.
        EXPECT_EQ(findings, each.findings) << each.what;
    }
}

// Sets a period type so that a case about types or balances does not also get the finding for a
// missing one. Types of the test schema need the prefix t:, as in 't:money'.
std::string itemOfType(std::string_view name, std::string_view type, std::string_view attributes = {}) {
    return declare(
        name, logText("substitutionGroup='xbrli:item' xbrli:periodType='duration' type='", type, "' ", attributes));
}

// The tuple is always named T, so that its content can refer to it as t:T. The attributes land on
// the complexType, where mixed='1' belongs, and not on the element.
std::string tupleOfType(std::string_view content, std::string_view typeAttributes = {}) {
    return declare("T", "substitutionGroup='xbrli:tuple'",
                   logText("<complexType ", typeAttributes, ">", content, "</complexType>"));
}

TEST(XbrlTaxonomyChecks, Concepts) {
    // With these types the cases show that a derived type counts like its base: t:ratio may have
    // complex content as fractionItemType may, and t:money may carry a balance as monetaryItemType
    // may.
    const std::string types =
        "<complexType name='money'><simpleContent><restriction base='xbrli:monetaryItemType'/></simpleContent></complexType>"
        "<complexType name='ratio'><complexContent><restriction base='xbrli:fractionItemType'/></complexContent></complexType>"
        "<complexType name='complex'><sequence/></complexType>";
    // An item without a period type is reported once for itself and once more as a child of T. Of
    // the local children, x and y give one finding each, both under the name of the tuple, while
    // the reference to t:T gives none.
    expectFindings(
        {
            {"sound", {items("A", "xbrli:balance='debit'") + tuples("T", "AT")}, {}},
            {"item without period type, seen in its tuple too",
             {declare("A", "substitutionGroup='xbrli:item'") + tuples("T", "A")},
             {"170105006 5.1.1.1 A", "170105006 5.1.1.1 A"}},
            {"tuple with item attributes",
             {tuples("T", "", "xbrli:periodType='instant' xbrli:balance='debit'")},
             {"170105007 5.1.1.1 T", "170105015 4.9 T"}},
            {"complex content, which only fractions may have",
             {types + itemOfType("A", "t:complex") + itemOfType("B", "xbrli:fractionItemType") +
              itemOfType("C", "t:ratio")},
             {"170105008 5.1.1.3 A"}},
            {"tuple attributes",
             {tupleOfType("<attribute ref='xlink:href'/><attribute ref='t:own'/><attribute name='id'/>")},
             {"170105010 5.9 T"}},
            {"mixed tuple", {tupleOfType("", "mixed='1'")}, {"170105011 5.9 T"}},
            {"local children",
             {tupleOfType("<sequence><element name='x'/><element ref='t:T'/><element name='y'/></sequence>")},
             {"170105013 4.9 T", "170105013 4.9 T"}},
            {"balance, which only monetary items may have",
             {types + itemOfType("A", "xbrli:decimalItemType", "xbrli:balance='debit'") +
              itemOfType("B", "t:money", "xbrli:balance='debit'")},
             {"170105014 5.1.1.2 A"}},
        },
        TaxonomyValidator::validate);
}

TEST(XbrlTaxonomyChecks, Roles) {
    const std::string roleRef = refTo("role", "urn:r", "t.xsd#r");
    const std::string arcroleRef = refTo("arcrole", "urn:a", "t.xsd#a");
    const std::string customArc = link("definitionLink", arcs(u"urn:a", "AB", "id='arc'"));
    // The role stands on the label x and on the link around it, so a sound role type has to list
    // both label and labelLink.
    const std::string usedTwice = roleRef + link("labelLink", resource("label", "x", u"urn:r"), u"urn:r");
    // Repeats are reported once: label listed three times gives one finding, and so do three
    // differing definitions of urn:r. Two equal role types pass, but two equal arcrole types in
    // one schema do not.
    expectFindings(
        {
            {"used as listed", {"", usedTwice, roleType("urn:r", {"label", "labelLink"})}, {}},
            {"listed without a namespace",
             {"", usedTwice, "<link:roleType id='r' roleURI='urn:r'><link:usedOn>label</link:usedOn></link:roleType>"},
             {"170105018 5.1.3.4"}},
            {"not listed", {"", usedTwice, roleType("urn:r", {"labelLink"})}, {"170105017 5.1.3.4 x"}},
            {"standard role of references on a label",
             {"", link("labelLink", resource("label", "x", roles::reference))},
             {"170105017 5.1.3.4 x"}},
            {"listed thrice",
             {.appinfo = roleType("urn:r", {"label", "labelLink", "label", "label"})},
             {"170105041 5.1.3.4 r"}},
            {"arcrole not listed",
             {items("AB"), arcroleRef + customArc, arcroleType("urn:a", "any", "labelArc")},
             {"170105019 5.1.4 arc"}},
            {"arcrole without reference",
             {items("AB"), customArc, arcroleType("urn:a", "any")},
             {"170105028 5.1.4 arc"}},
            {"reference to another arcrole",
             {items("AB"), arcroleRef + customArc, arcroleType("urn:ba", "any")},
             {"170105027 5.1.4 arc"}},
            {"role defined alike", {.appinfo = roleType("urn:r", {"label"}) + roleType("urn:r", {"label"})}, {}},
            {"role defined in three ways",
             {.appinfo = roleType("urn:r", {}) + roleType("urn:r", {"label"}) + roleType("urn:r", {"labelLink"})},
             {"170105026 5.1.3 r"}},
            {"arcrole defined twice in a schema",
             {.appinfo = arcroleType("urn:a", "any") + arcroleType("urn:a", "any")},
             {"170105029 5.1.4 a"}},
            {"arcrole defined differently in another schema",
             {.declarations = "<include schemaLocation='u.xsd'/>",
              .appinfo = arcroleType("urn:a", "any"),
              .otherFiles = {{"u.xsd", schema("", arcroleType("urn:a", "none"))}}},
             {"170105030 5.1.4 a"}},
        },
        TaxonomyValidator::validate);
}

TEST(XbrlTaxonomyChecks, LinksAndArcs) {
    const std::string label = resource("label", "x", roles::label);
    const Files foreign = {{"m.xml", linkbase(link("labelLink", label) +
                                              link("referenceLink", resource("reference", "y", roles::reference)))}};
    // A has the child B and asks for its standard label, so the label must hang on B: the arc Bx
    // satisfies this, even in a label link of another role, and Ax does not.
    const std::string preferring =
        link("presentationLink", arcs(parentChild, "AB", logText("id='arc' preferredLabel='", roles::label, "'")));
    // Each pair of letters is an arc from the first to the second. The lower-case ends here must
    // come from a resource or loc in the same link, so xy without either gives one finding per
    // end. Prohibition excuses a label in a foreign file, but not a concept used as a label. The
    // last arc breaks two rules, with its weight of 0.0 and its string item, and both are
    // reported.
    expectFindings(
        {
            {"link of another kind",
             {.appinfo = linkbaseRef("m.xml", toUtf8(roles::labelLinkbaseRef)), .otherFiles = foreign},
             {"170105020 4.3.4 " + toUtf8(roles::labelLinkbaseRef)}},
            {"two roles", {.appinfo = linkbaseRef("l.xml", "urn:other")}, {"170105024 Tarmeko urn:role"}},
            {"locator without target",
             {items("A"), link("labelLink", arcs(conceptLabel, "AZ"))},
             {"170105021 3.5.3.7.2 Z"}},
            {"same labels thrice",
             {items("AB"), link("presentationLink", arcs(parentChild, "AB AB AB"))},
             {"170105022 3.5.3.9"}},
            {"unknown labels",
             {"", link("presentationLink", arcs(parentChild, "xy", "id='arc'"))},
             {"170105039 3.5.3.9.2 arc", "170105039 3.5.3.9.3 arc"}},
            {"label link to a reference",
             {"", link("labelLink", loc("x", "m.xml") + loc("y", "m.xml")), "", foreign},
             {"170105023 5.2.2.1 y"}},
            {"foreign label",
             {items("A"), link("labelLink", loc("x", "m.xml") + arcs(conceptLabel, "Ax", "id='arc'")), "", foreign},
             {"170105065 5.2.2.3 arc"}},
            {"prohibited foreign label",
             {items("A"), link("labelLink", loc("x", "m.xml") + arcs(conceptLabel, "Ax", "use='prohibited'")), "",
              foreign},
             {}},
            {"concept as label",
             {items("AB"), link("labelLink", arcs(conceptLabel, "AB", "id='arc' use='prohibited'"))},
             {"170105066 5.2.2.3 arc"}},
            {"concept as reference",
             {items("AB"), link("referenceLink", arcs(conceptReference, "AB", "id='arc'"))},
             {"170105067 5.2.3.3 arc", "170105068 5.2.3.3 arc"}},
            {"preferred label exists",
             {items("AB"), preferring + link("labelLink", label + arcs(conceptLabel, "Bx"), u"urn:r")},
             {}},
            {"preferred label is the parent's",
             {items("AB"), preferring + link("labelLink", label + arcs(conceptLabel, "Ax"))},
             {"170105073 5.2.4.2.1 arc"}},
            {"text in a sum, with no weight",
             {items("A") + itemOfType("B", "xbrli:stringItemType"),
              link("calculationLink", arcs(summationItem, "AB", "id='arc' weight='0.0'"))},
             {"170105042 213-02 arc", "170105032 5.1.1.2 arc"}},
        },
        TaxonomyValidator::validate);
}

TEST(XbrlTaxonomyChecks, Networks) {
    const std::string balanced =
        items("DE", "xbrli:balance='debit'") + items("C", "xbrli:balance='credit'") + items("N");
    const auto sums = [](std::string_view added, std::string_view subtracted) {
        return link("calculationLink", arcs(summationItem, added, "id='plus' weight='1'") +
                                           arcs(summationItem, subtracted, "id='minus' weight='-1'"));
    };
    // Equal balances need a positive weight and opposite ones a negative weight; N has no balance
    // and fits both. So DE with 1 and DC with -1 pass, while CD with 1 and DE with -1 give a
    // finding each. The cycle is named after B, where the loop over C starts, and not after A,
    // which only leads to it.
    expectFindings(
        {
            {"cycle", {items("ABC"), link("presentationLink", arcs(parentChild, "AB BC CB"))}, {"170105025 5.2.2.1 B"}},
            {"weights fit", {balanced, sums("DE DN", "DC CE NC")}, {}},
            {"weights contradict", {balanced, sums("CD", "DE")}, {"170105031 5.1.1.2 plus", "170105031 5.1.1.2 minus"}},
            {"aliases",
             {items("AB") + itemOfType("C", "xbrli:pureItemType"), link("definitionLink", arcs(essenceAlias, "AB BC"))},
             {"170105070 5.2.6.2.2 B", "170105071 5.2.6.2.2 B"}},
            {"dimensions are for the other pass", {items("AB"), link("definitionLink", arcs(all, "AB"))}, {}},
        },
        TaxonomyValidator::validate);
}

TEST(DimensionalTaxonomyChecks, Concepts) {
    const auto typed = [](std::string_view href) {
        return dimensions("D", logText("xbrldt:typedDomainRef='", href, "'"));
    };
    // E is a dimension only by way of the substitution group of D, and is still checked as one. A
    // typed domain must be a global element that is not abstract, so an abstract X and an X
    // declared inside T give the same code. A is no dimension and its reference has no fragment,
    // hence two findings.
    expectFindings(
        {
            {"XBRL 2.1 is for the other pass", {declare("A", "substitutionGroup='xbrli:item'")}, {}},
            {"not abstract",
             {declare("H", "substitutionGroup='xbrldt:hypercubeItem' abstract='1'") + dimensions("D") +
              declare("E", "substitutionGroup='t:D'")},
             {"170305200 2.2.1 H", "170305200 2.5.1 E"}},
            {"typed", {typed("#X") + declare("X", "")}, {}},
            {"typed item without fragment",
             {items("A", "xbrldt:typedDomainRef='t.xsd'")},
             {"170305208 2.5.2.1.1 A", "170305210 2.5.2.1.1 A"}},
            {"unknown domain", {typed("u.xsd#X")}, {"170305221 2.5.2.1.1 D"}},
            {"abstract domain", {typed("#X") + declare("X", "abstract='true'")}, {"170305209 2.5.2.1.1 D"}},
            {"local domain",
             {typed("#X") + tupleOfType("<all>" + declare("X", "") + "</all>")},
             {"170305209 2.5.2.1.1 D"}},
        },
        TaxonomyValidator::validateDimensional);
}

TEST(DimensionalTaxonomyChecks, Relationships) {
    // P, A, B and C are plain items, H is a hypercube, D an explicit dimension and T a typed one.
    // Only urn:r has a reference and a role type, which makes it a valid target role where urn:s
    // is not.
    const auto defining = [](const std::string& content) {
        return Draft{items("PABC") + hypercubes("H") + dimensions("D") + dimensions("T", "xbrldt:typedDomainRef='#A'"),
                     refTo("role", "urn:r", "t.xsd#r") + link("definitionLink", content), roleType("urn:r", {})};
    };
    const auto only = [&](std::u16string_view arcrole, std::string_view ends, std::string_view attributes = {}) {
        return defining(arcs(arcrole, ends, logText("id='arc' ", attributes)));
    };
    // The sound base: P has the hypercube H, H has the dimensions D and T, and D has the member A.
    // Cases about members and defaults add their arcs to it.
    const std::string table = arcs(all, "PH", "xbrldt:contextElement='segment'") + arcs(hypercubeDimension, "HD HT") +
                              arcs(dimensionDomain, "DA");
    // The notAll arc PH lacks only its contextElement and gives one finding; the all arc HP has
    // its ends swapped as well and gives three. The same default may be given twice, but A and B
    // cannot both be the default of D. C is reported as heir because it follows P through PC and
    // is also a member of D through DA, AB and BC.
    expectFindings(
        {
            {"sound", defining(table + arcs(domainMember, "AB") + arcs(dimensionDefault, "DA DA")), {}},
            {"all", only(all, "HP"), {"170305204 2.3.1.1 arc", "170305205 2.3.1.1 arc", "170305206 2.3.2 arc"}},
            {"notAll", only(notAll, "PH"), {"170305206 2.3.2 arc"}},
            {"hypercube-dimension", only(hypercubeDimension, "DH"), {"170305202 2.2.2 arc", "170305203 2.2.2 arc"}},
            {"dimension-domain", only(dimensionDomain, "TH"), {"170305211 2.5.3.1.1 arc", "170305212 2.5.3.1.1 arc"}},
            {"domain-member", only(domainMember, "HD"), {"170305214 2.5.3.2.1 arc", "170305215 2.5.3.2.1 arc"}},
            {"dimension-default to nothing",
             only(dimensionDefault, "TZ"),
             {"170305217 2.7.1.1 arc", "170305218 2.7.1.1 arc"}},
            {"target role with reference", only(domainMember, "AB", "xbrldt:targetRole='urn:r'"), {}},
            {"standard target role", only(domainMember, "AB", logText("xbrldt:targetRole='", roles::link, "'")), {}},
            {"target role without reference",
             only(domainMember, "AB", "xbrldt:targetRole='urn:s'"),
             {"170305207 2.4 arc"}},
            {"two defaults", defining(table + arcs(dimensionDefault, "DA DB")), {"170305219 2.7.1.1 D"}},
            {"heir of a primary item as member",
             defining(table + arcs(domainMember, "PC AB BC")),
             {"170305213 2.5.3.2.1 C"}},
            {"member of itself", defining(table + arcs(domainMember, "AA")), {"170305220 2.4.3 A"}},
            {"cycle of three", defining(table + arcs(domainMember, "AB BC CA")), {"170305220 2.4.3 A"}},
        },
        TaxonomyValidator::validateDimensional);
}

TEST(TaxonomyChecks, WordTheirFindings) {
    // The presentation arcs close a loop over three items. AA is a loop of one, placed in the
    // domain that P reaches through H and D, so that the dimensional pass meets it too.
    TestTaxonomy taxonomy(
        {items("PABC") + hypercubes("H") + dimensions("D"),
         link("presentationLink", arcs(parentChild, "AB BC CA")) +
             link("definitionLink",
                  arcs(all, "PH", "xbrldt:contextElement='segment'") + arcs(hypercubeDimension, "HD") +
                      arcs(dimensionDomain, "DA") + arcs(domainMember, "AA"),
                  u"urn:r")});
    TaxonomyValidator::validate(taxonomy.get(), taxonomy.run.context);
    TaxonomyValidator::validateDimensional(taxonomy.get(), taxonomy.run.context);
    // Both passes share one sink and ElementsAre checks the order, so the two calls above must
    // keep theirs. The loop from A back to A runs over B and C, hence 2 nodes in the message; for
    // AA the dimensional message names the same element twice.
    EXPECT_THAT(
        taxonomy.run.sink.texts(),
        ElementsAre(
            HasSubstr("domain-member"),
            EndsWith("parent-child' wurde für das Element 'A' ein unerlaubter Zyklus (über 2 Knoten) definiert."),
            "Das Dimensional Relationship Set mit der Rolle 'urn:r' enthält einen gerichteten Zyklus zwischen den Elementen '{urn:test}A' und '{urn:test}A'."));
}

} // namespace
} // namespace tarmeko_7_43::test
