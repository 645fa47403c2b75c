/*
 * Runs XmlParser on small documents and checks the resulting DOM, the findings, the log lines and
 * the exceptions. The fixture gives each test a fresh parser, but the grammar pool comes from one
 * archive that the tests share. Validation errors and illegal characters arrive as findings in the
 * sink of the TestRun, whereas malformed XML, excessive entity expansion and outside resources end
 * in exceptions. Several tests parse repeatedly with one parser to show that no state of an
 * earlier call affects a later one.
 */
#include "reader/Core/Parser/CharCheck.h"
#include "reader/Core/Parser/XmlParser.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>
#include <xercesc/dom/DOMTypeInfo.hpp>

namespace tarmeko_7_43 {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// The system id that the parser gives to a document passed as text; it shows up in locations,
// findings and exceptions.
const std::string label = "Tarmeko Instanz-Dokument";

// Built on the first call and kept until the program ends, so the grammar pool that the parsers
// refer to outlives them.
const Archive& archive() {
    static const Archive shared = test::makeArchive({
        {"t.xsd", test::schema("<element name='n' type='int'/><element name='name' type='xbrli:stringItemType' "
                               "substitutionGroup='xbrli:item' xbrli:periodType='instant'/>")},
        {"plain.xsd", logText("<schema xmlns='", ns::xsd, "'><element name='n' type='int'/></schema>")},
    });
    return shared;
}

// A count of zero or less gives an empty string.
std::string repeat(std::string_view text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

struct Parser : testing::Test {
    Parser() { parser.addSchemaLocations(locations, nullptr); }

    DocumentPtr parse(std::string_view xml, bool validate = true) { return parser.parse(xml, validate, run.context); }

    /// Each finding of the character check as its field and position.
    std::vector<std::string> illegalCharacters(std::string_view xml, bool validate = false) {
        // Drops the findings of earlier calls but leaves those of this one in the sink, where a
        // test can look at them in full afterwards.
        run.sink.findings.clear();
        // An illegal character is only a finding, so a document must still be returned.
        EXPECT_TRUE(parser.parseWithCharCheck(xml, validate, ResultHandler(), run.context));
        std::vector<std::string> found;
        // The message begins with "An Position ", which is 12 characters long, so the word behind
        // it is the number: "An Position 4 der ..." becomes "4" after the name of the field.
        for (const test::Finding& finding : run.sink.findings)
            found.push_back(finding.field + " " + finding.text.substr(12, finding.text.find(' ', 12) - 12));
        return found;
    }

    const std::vector<SchemaLocation> locations = {
        {std::u16string(vexo::build::envelopeNamespace16), u"umschlag-v11.xsd"}, {u"urn:test", u"http://any/t.xsd"}};
    test::TestRun run{&archive()};
    XmlParser parser{archive().getGrammarPool()};
};

TEST_F(Parser, GivesElementsTheirPositionAndLeavesOutCommentsAndEntities) {
    const DocumentPtr document = parse("<!DOCTYPE a [<!ENTITY e 'x'>]>\n<a><!-- c -->&e;y\n  <b c='1'/></a>", false);
    const DOMElement& root = *document->getDocumentElement();
    // The entity becomes plain text and the comment leaves no node, so "x" and "y" end up in one
    // text node instead of three separate children.
    EXPECT_EQ(toView(root.getFirstChild()->getNodeValue()), u"xy\n  ");
    EXPECT_EQ(getLocationText(*root.getFirstElementChild()), u"(URI: Tarmeko Instanz-Dokument, Zeile: 3, Spalte: 13)");
    EXPECT_THAT(run.logger.lines, ElementsAre("START - XmlParser::parse(bufferStart, bufferSize, pc)",
                                              "START - XmlParser::parse(inputSource, pc)",
                                              MatchesRegex("Xerces-Parsing benoetigte [0-9]+\\.[0-9] Sekunden"),
                                              StartsWith("END - XmlParser::parse(inputSource, pc) with result:=0x")));
}

TEST_F(Parser, AValidationErrorIsAFindingAndDoesNotLinger) {
    const std::string invalid = "<n xmlns='urn:test'>\nx</n>";
    EXPECT_FALSE(parse(invalid));
    EXPECT_THAT(run.sink.findings, ElementsAre(FieldsAre("170105000", "", 1, 1, _, label, 2, 6, "")));
    // The same parser goes on: a valid document passes after the failure, and the invalid one
    // passes once validation is off.
    EXPECT_TRUE(parse("<n xmlns='urn:test'>1</n>"));
    EXPECT_TRUE(parse(invalid, false));
}

TEST_F(Parser, RestoresItsSchemeAfterAnException) {
    try {
        parse("<a>\n</b>", false);
        FAIL();
    } catch (const FatalErrorException& failure) {
        EXPECT_EQ(failure.getLine(), 2U);
        EXPECT_EQ(failure.getSystemId(), label);
    }
    // The failed call had switched validation off. This overload takes no flag, and a null result
    // for the non-integer x shows that the parser validates again.
    EXPECT_FALSE(parser.parse(*makeInputSource("<n xmlns='urn:test'>x</n>", u"n.xml"), run.context));
}

TEST_F(Parser, OnlyAnInputSourceIsValidatedWithoutASchema) {
    // An empty list replaces the locations that the fixture has set. Text is then accepted
    // although validation is requested, while an input source still fails on the undeclared
    // element.
    parser.addSchemaLocations({}, &run.context);
    EXPECT_TRUE(parse("<unknown/>"));
    EXPECT_FALSE(parser.parse(*makeInputSource("<unknown/>", u"a.xml"), true, run.context));
}

TEST_F(Parser, ValidatesAgainstASchemaWithoutTargetNamespace) {
    // An empty namespace marks a schema without a target namespace. In the log it follows the
    // pairs as a bare file name, although it stands first here.
    const SchemaLocation withPlain[] = {{u"", u"plain.xsd"}, {u"urn:test", u"t.xsd"}};
    parser.addSchemaLocations(withPlain, &run.context);
    EXPECT_TRUE(parse("<n>1</n>"));
    EXPECT_FALSE(parse("<n>x</n>"));
    EXPECT_THAT(run.logger.lines, Contains("Fuege folgende Schemata hinzu: urn:test t.xsd plain.xsd"));
}

TEST_F(Parser, WithoutAPoolLoadsSchemasFromTheArchiveAndRecordsTypes) {
    // Without a pool the parser has to load the schema itself by its location, and the type name
    // below proves that validation has annotated the DOM.
    XmlParser own;
    own.addSchemaLocations(locations, nullptr);
    const DocumentPtr document = own.parse(std::string_view("<n xmlns='urn:test'>1</n>"), true, run.context);
    ASSERT_TRUE(document);
    EXPECT_EQ(toView(document->getDocumentElement()->getSchemaTypeInfo()->getTypeName()), u"int");
}

TEST_F(Parser, ReadsNothingOutsideTheArchive) {
    // An external entity, an external parameter entity, an external document type and a schema
    // location hint each have to be refused with an exception, not skipped silently.
    for (const std::string& xml :
         {std::string("<!DOCTYPE a [<!ENTITY e SYSTEM 'CMakeLists.txt'>]><a>&e;</a>"),
          std::string("<!DOCTYPE a [<!ENTITY % e SYSTEM 'file:///etc/passwd'>%e;]><a/>"),
          std::string("<!DOCTYPE a SYSTEM 'http://localhost/a.dtd'><a/>"),
          logText("<a xmlns:xsi='", ns::xsi, "' xsi:schemaLocation='urn:a config/standard/'/>")})
        EXPECT_THROW(parse(xml), UnsupportedResourceException) << xml;
}

// Each level repeats the one before ten times, so e9 would stand for 10^9 copies of "ha". The
// limits must therefore apply during expansion, before the text is built up in memory.
TEST_F(Parser, EntitiesCannotMultiplyADocument) {
    std::string laughs = "<!ENTITY e0 'ha'>";
    std::string parameterLaughs = "<!ENTITY % e0 ' '>";
    for (int i = 1; i <= 9; ++i) {
        laughs += logText("<!ENTITY e", i, " '", repeat(logText("&e", i - 1, ";"), 10), "'>");
        // A parameter entity reference may not stand inside a declaration of the internal subset.
        // Written as &#37; the percent sign appears only in the replacement text, so the reference
        // takes effect when the entity is used.
        parameterLaughs += logText("<!ENTITY % e", i, " '", repeat(logText("&#37;e", i - 1, ";"), 10), "'>");
    }
    // Expansion is bounded wherever it can occur: in content, in attribute values, in defaults and
    // between declarations. The 101 references would yield just 202 characters, so their number
    // counts as well as the size. The last case uses no entity at all: a default of 2,000
    // characters is filled in for 100 elements.
    const std::pair<std::string, std::string> bombs[] = {
        {laughs, "<a>&e9;</a>"},
        {laughs, "<a b='&e9;'/>"},
        {laughs, "<a>" + repeat("&e0;", 101) + "</a>"},
        {laughs + "<!ATTLIST a b CDATA '&e9;'>", "<a/>"},
        {"<!ENTITY e '" + repeat("ha", 1000) + "'><!ATTLIST a b CDATA '" + repeat("&e;", 1000) + "'>", "<a/>"},
        {parameterLaughs + "%e9;", "<a/>"},
        {"<!ATTLIST p:b c CDATA '" + repeat("ha", 1000) + "'>", "<a xmlns:p='p'>" + repeat("<p:b/>", 100) + "</a>"},
    };
    for (const auto& [declarations, root] : bombs)
        EXPECT_THROW(parse("<!DOCTYPE a [" + declarations + "]>" + root, false), FatalErrorException) << root;

    // Declaring the large entities does no harm as long as they stay unused; e1 expands to ten
    // times "ha".
    const DocumentPtr modest = parse("<!DOCTYPE a [" + laughs + "<!ATTLIST a b CDATA '&e0;'>]><a>&e1;</a>", false);
    EXPECT_EQ(attributeOf(*modest->getDocumentElement(), u"b"), u"ha");
    EXPECT_EQ(toUtf8(textOf(*modest->getDocumentElement())), repeat("ha", 10));
    // Predefined entities and character references do not count towards the limit: 600 of them
    // pass here, where 101 declared ones fail.
    EXPECT_TRUE(parse("<a b='" + repeat("&lt;", 200) + "'>" + repeat("&amp;&#65;", 200) + "</a>", false));
}

TEST_F(Parser, TheDocumentTypeHoldsTheAttributeListsAsXercesAloneWouldGiveThem) {
    const std::string xml = "<!DOCTYPE a [<!ATTLIST a b CDATA '1'><!ATTLIST c d CDATA '2' f CDATA #IMPLIED>\n"
                            "<!ATTLIST a e CDATA '3' b CDATA '4'><!ATTLIST a><!ENTITY x 'y'>]><a/>";
    // A plain Xerces parser supplies the expected result. It owns its document, so it has to live
    // as long as the reference to that document is used.
    xercesc::XercesDOMParser unguarded;
    unguarded.parse(*makeInputSource(xml, u"t.xml"));
    DOMDocument& expected = *unguarded.getDocument();
    const DocumentPtr document = parse(xml, false);

    EXPECT_EQ(toUtf8(document->getDoctype()->getInternalSubset()), toUtf8(expected.getDoctype()->getInternalSubset()));
    // A newly created element receives the defaults declared for its name, which makes the
    // attribute lists visible without an instance of each element. #IMPLIED declares no default
    // and so adds nothing.
    const auto defaults = [](DOMDocument& from, const XMLCh* name) {
        std::vector<std::string> attributes;
        for (const DOMAttr* attribute : attributesOf(*from.createElement(name)))
            attributes.push_back(logText(attribute->getName(), "=", attribute->getValue()));
        return attributes;
    };
    for (const XMLCh* name : {u"a", u"c"})
        EXPECT_EQ(defaults(*document, name), defaults(expected, name));
    // For an attribute declared twice the first declaration holds, hence b is 1 and not 4.
    EXPECT_THAT(defaults(*document, u"a"), ElementsAre("b=1", "e=3"));
}

// Code that calls itself once per level would need 100,000 stack frames here, so parsing, reading
// the text and releasing the document all have to manage without such recursion.
TEST_F(Parser, SurvivesDeepNesting) {
    constexpr int depth = 100'000;
    const DocumentPtr document = parse(repeat("<a>", depth) + "x" + repeat("</a>", depth), false);
    EXPECT_EQ(textContentOf(*document->getDocumentElement()), u"x");
}

TEST_F(Parser, ReportsEachIllegalCodeUnitOfAFactButNoneOfTheTransferHeader) {
    // Positions count UTF-16 code units from one: a is 1, the tab 2, the euro sign 3, and the
    // emoji takes 4 and 5 as a surrogate pair. Each half is reported on its own, and the euro sign
    // is allowed.
    const std::string text = "a\t€\U0001F600";
    const std::string content = "<xbrli:context id='c'><xbrli:entity><xbrli:identifier scheme='s'>1</xbrli:identifier>"
                                "</xbrli:entity><xbrli:period><xbrli:forever/></xbrli:period></xbrli:context>\n"
                                "\t<t:name contextRef='c'>" +
                                text + "</t:name>";
    const std::string header = "<TransferHeader>" + text + "<any id='a·b'>" + text + "</any></TransferHeader>";

    EXPECT_THAT(illegalCharacters(test::envelope(header + test::block(test::instance(content))), true),
                ElementsAre("{urn:test}name 2", "{urn:test}name 4", "{urn:test}name 5"));
    // The second finding is the high surrogate. Its column 25 lies behind the start tag, which
    // with the leading tab fills 24 columns, and not at the character itself.
    EXPECT_THAT(
        run.sink.findings.at(1),
        FieldsAre("170105080", _, 0, 0,
                  "An Position 4 der in '{urn:test}name' enthaltenen Zeichenkette befindet sich das unzulässige "
                  "Zeichen 'U+D83D'.",
                  label, 2, 25, "vyt_illegal_char"));
}

TEST_F(Parser, ChecksCharactersOnlyWhereItIsMeantTo) {
    // The id attribute is checked and the name attribute is not. In the id only the two middle
    // dots are reported, at 2 and 5.
    EXPECT_THAT(illegalCharacters("<a id='x·€☃·' name='·'/>"), ElementsAre("a/@id 2", "a/@id 5"));
    // As a root element of its own, without the envelope, TransferHeader is not exempt.
    EXPECT_THAT(illegalCharacters("<TransferHeader>·</TransferHeader>"), ElementsAre("TransferHeader 1"));
    EXPECT_THAT(illegalCharacters("<a>·<b/>x</a>"), IsEmpty()) << "text before a child element goes unnoticed";
    // With an illegal character behind the child too, the whole text "·x·" is reported, and its
    // positions run on across the child element.
    EXPECT_THAT(illegalCharacters("<a>·<b/>x<![CDATA[·]]></a>"), ElementsAre("a 1", "a 3"));
    // Neither the XHTML paragraph nor the footnote's own text is reported, but an element without
    // a namespace inside the footnote is.
    EXPECT_THAT(illegalCharacters(logText("<footnote xmlns='", ns::link, "'><p xmlns='", ns::xhtml, "'>\t</p>",
                                          "<b xmlns=''>\t</b>\t</footnote>")),
                ElementsAre("b 1"));

    run.sink.findings.clear();
    // The aborted parse must not leave its character check switched on, or the plain parse after
    // it would report the same character.
    EXPECT_THROW(illegalCharacters("<a>·"), FatalErrorException);
    parse("<a>·</a>", false);
    EXPECT_THAT(run.sink.findings, IsEmpty());
}

TEST_F(Parser, Allows479Characters) {
    const CharCheck check{ResultHandler(), run.context};
    int allowed = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int unit = 0; unit <= 0xFFFF; ++unit)
        allowed += !check.isIllegalChar(static_cast<char16_t>(unit));
    EXPECT_EQ(allowed, 479);
}

TEST_F(Parser, TheBundledXhtmlSchemaKnowsWhereElementsMayStand) {
    const SchemaLocation xhtml[] = {{std::u16string(ns::xhtml), std::u16string(xhtmlSchemaLocation)}};
    XmlParser own;
    own.addSchemaLocations(xhtml, nullptr);
    // A null document means that validation failed; the body is wrapped in a complete page so that
    // only its own content can be at fault.
    const auto isValid = [&](std::string_view body) {
        const std::string page =
            logText("<html xmlns='", ns::xhtml, "'><head><title>t</title></head><body>", body, "</body></html>");
        return own.parse(*makeInputSource(page, u"page"), true, run.context) != nullptr;
    };
    EXPECT_TRUE(isValid("x<p align='left' style='none' xml:lang='de'><b><i>y</i></b><br clear='none'/></p>"
                        "<ol start='2'><li value='3'><ul><li/></ul></li></ol><table frame='box'><caption>c</caption>"
                        "<tr valign='top'><th colspan='2'/><td char=',' charoff='1.5%'><p/></td></tr></table>"));
    // Each body breaks one rule: a list item outside a list, a paragraph within a paragraph, an
    // empty list, a cell without a row, and an attribute that the element does not have.
    for (const char* body : {"<li/>", "<p><p/></p>", "<ul/>", "<table><td/></table>", "<b align='left'/>"})
        EXPECT_FALSE(isValid(body)) << body;
}

} // namespace
} // namespace tarmeko_7_43
