/*
 * Writes small XBRL schemas and linkbases as text and has discovery read them into a taxonomy. The
 * helpers turn single letters into declarations and pairs of letters into arcs, and link adds the
 * locators that the arcs need. A Draft collects these pieces, filesOf puts them together as t.xsd
 * and l.xml, and the constructor of TestTaxonomy runs discovery from t.xsd and expects no
 * findings. Afterwards concepts are looked up by their letter and networks by their arcrole.
 */
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

#include "reader/Core/Text/Names.h"

namespace tarmeko_7_43::test {
namespace {

// An arcrole that is not in the map, such as a dimensional one or one that a test defines itself,
// gets a definitionArc.
std::string_view arcElementFor(std::u16string_view arcrole) {
    const std::map<std::u16string_view, std::string_view> elements = {{arcroles::parentChild, "presentationArc"},
                                                                      {arcroles::summationItem, "calculationArc"},
                                                                      {arcroles::conceptLabel, "labelArc"},
                                                                      {arcroles::conceptReference, "referenceArc"}};
    return elements.contains(arcrole) ? elements.at(arcrole) : "definitionArc";
}

// Matches the test namespace only as a whole value in single quotes, so longer URIs that begin
// with it stay as they are.
std::string moveToNamespace(std::string document, std::u16string_view uri) {
    const std::string from = logText("'", testNamespace, "'");
    const std::string to = logText("'", uri, "'");
    // Goes on behind the inserted text. With the default target namespace the old and the new text
    // are equal, and a search from the same place would not end.
    for (std::size_t at = 0; (at = document.find(from, at)) != document.npos; at += to.size())
        document.replace(at, from.size(), to);
    return document;
}

Files filesOf(const Draft& draft) {
    // The fragment is the last segment of the arcrole, so one that ends in /all refers to
    // xbrldt-2005.xsd#all.
    std::string refs;
    for (const auto arcrole : {arcroles::all, arcroles::notAll, arcroles::hypercubeDimension, arcroles::dimensionDomain,
                               arcroles::domainMember, arcroles::dimensionDefault})
        refs += refTo("arcrole", toUtf8(arcrole), "xbrldt-2005.xsd#" + toUtf8(getFileName(arcrole)));
    // The two main documents are set after this copy and replace other files of the same name.
    // Only t.xsd is moved to the target namespace; the rest keep the text they were given.
    Files files = draft.otherFiles;
    files["t.xsd"] =
        moveToNamespace(schema(draft.declarations, linkbaseRef("l.xml") + draft.appinfo), draft.targetNamespace);
    files["l.xml"] = linkbase(refs + draft.links);
    return files;
}

} // namespace

// Takes every character as a name, so "AB" gives two elements and, unlike in arcs, a space would
// be declared too.
std::string declare(std::string_view names, std::string_view attributes, std::string_view content) {
    std::string text;
    for (const char name : names)
        text += logText("<element id='", name, "' name='", name, "' ", attributes, ">", content, "</element>");
    return text;
}

// The given attributes are added to the fixed ones. Repeating a fixed one would make the schema
// ill-formed, since XML allows an attribute once per element.
std::string items(std::string_view names, std::string_view attributes) {
    return declare(names,
                   logText("substitutionGroup='xbrli:item' type='xbrli:monetaryItemType' xbrli:periodType='instant' ",
                           attributes));
}

// Children are only referred to, so the draft has to declare them separately.
std::string tuples(std::string_view names, std::string_view children, std::string_view attributes) {
    std::string particles;
    for (const char child : children)
        particles += logText("<element ref='t:", child, "'/>");
    return declare(names, logText("substitutionGroup='xbrli:tuple' ", attributes),
                   "<complexType><sequence>" + particles + "</sequence></complexType>");
}

std::string hypercubes(std::string_view names) {
    return declare(names, "substitutionGroup='xbrldt:hypercubeItem' abstract='true' xbrli:periodType='duration'");
}

std::string dimensions(std::string_view names, std::string_view attributes) {
    return declare(
        names,
        logText("substitutionGroup='xbrldt:dimensionItem' abstract='true' xbrli:periodType='duration' ", attributes));
}

std::string arcs(std::u16string_view arcrole, std::string_view ends, std::string_view attributes) {
    std::string text;
    // The size of the literal includes its terminating null and is 3: two labels and the
    // separator. "AB BC" is thus read at 0 and 3. Pairs must be complete, because ends[i + 1] is
    // read without a check.
    for (std::size_t i = 0; i < ends.size(); i += std::size("AB"))
        text += logText("<link:", arcElementFor(arcrole), " xlink:type='arc' xlink:arcrole='", arcrole,
                        "' xlink:from='", ends[i], "' xlink:to='", ends[i + 1], "' ", attributes, "/>");
    return text;
}

// The label should not be a single capital letter, since link would take it for a concept and add
// a locator.
std::string resource(std::string_view element, std::string_view label, std::u16string_view role) {
    return logText("<link:", element, " id='", label, "' xlink:label='", label, "' xlink:role='", role, "'/>");
}

std::string link(std::string_view element, const std::string& content, std::u16string_view role) {
    std::string locators;
    // Looks for values such as ='A' in the finished content, so a letter gets one locator however
    // many arcs use it.
    for (char name = 'A'; name <= 'Z'; ++name)
        if (content.find(logText("='", name, "'")) != std::string::npos)
            locators += loc({&name, 1});
    return logText("<link:", element, " xlink:role='", role, "'>", locators, content, "</link:", element, ">");
}

// The URI must not be empty, because its last character becomes the id.
std::string roleType(std::string_view uri, std::initializer_list<std::string_view> usedOn) {
    std::string text = logText("<link:roleType id='", uri.back(), "' roleURI='", uri, "'>");
    for (const std::string_view element : usedOn)
        text += logText("<link:usedOn>link:", element, "</link:usedOn>");
    return text + "</link:roleType>";
}

std::string arcroleType(std::string_view uri, std::string_view cyclesAllowed, std::string_view usedOn) {
    return logText("<link:arcroleType id='", uri.back(), "' arcroleURI='", uri, "' cyclesAllowed='", cyclesAllowed,
                   "'><link:usedOn>link:", usedOn, "</link:usedOn></link:arcroleType>");
}

std::string refTo(std::string_view kind, std::string_view uri, std::string_view href) {
    return logText("<link:", kind, "Ref ", kind, "URI='", uri, "' xlink:href='", href, "'/>");
}

// Members are initialized in the order of the class, so m_shared has to stay declared before run,
// which is built from it.
TestTaxonomy::TestTaxonomy(const Draft& draft)
    : m_shared(filesOf(draft), /*buildPool=*/false), m_namespace(draft.targetNamespace),
      run(m_shared, {Option::dimensionalValidation}) {
    // Set ahead of discovery, so that the option already holds while the documents are read.
    run.context.setOption(Option::vytValidation, draft.asFiling);
    run.discovery.discoverTaxonomy(u"t.xsd", filesOf(draft).at("t.xsd"), run.context);
    EXPECT_THAT(run.sink.findings, testing::IsEmpty());
}

const Concept& TestTaxonomy::operator[](char name) const {
    return *get().getConcepts().at({m_namespace, toUtf16({&name, 1})});
}

// Only the arcrole is given and the other five parts stay empty. If several networks fit, the
// first is returned.
const Network& TestTaxonomy::network(std::u16string_view arcrole) const {
    return *get().getNetworkContainer().getNetworks({{}, {}, {}, {}, {}, arcrole}).at(0);
}

} // namespace tarmeko_7_43::test
