/*
 * Checks the XML layer on top of Xerces: qualified names, reading and creating DOM nodes,
 * positions in error messages, and the comparison of typed values. The tests parse short documents
 * through the fixture and examine the nodes. Elements carry the position at which they were read,
 * and failures inside Xerces are turned into errors at that position. Values are compared by
 * meaning, with fixed results for input that has no proper order.
 */
#include "reader/Core/Xml/QualifiedName.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "reader/Core/Xml/XmlFailure.h"
#include "reader/Core/Xml/XsdValues.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>
#include <xercesc/util/XMLString.hpp>

namespace tarmeko_7_43 {
namespace {

// Being a TestRun itself, the fixture gives a test its own run, whose parse can be called
// directly.
struct Xml : testing::Test, test::TestRun {};

TEST_F(Xml, NamesAreOrderedByHashThenByLength) {
    // Each part starts at 5381, is multiplied by 33 and added to for each character, and the two
    // results are combined by XOR. An empty namespace thus adds 5381, and equal parts cancel out
    // to 0.
    EXPECT_EQ(QualifiedName(u"", u"a").getHash(), 5381U ^ (5381U * 33 + 'a'));
    EXPECT_EQ(QualifiedName(u"same", u"same").getHash(), 0U);
    EXPECT_EQ(QualifiedName(u"", u""), QualifiedName());
    // The hash has to use more than 32 bits.
    EXPECT_GT(QualifiedName(u"", u"aLongLocalName").getHash(), std::uint64_t{1} << 32);

    EXPECT_LT(QualifiedName(u"", u"z"), QualifiedName(u"", u"aa"));
    // Both hashes are 0, so the length decides, 3 before 5, although z comes after a.
    EXPECT_LT(QualifiedName(u"zzz", u"zzz"), QualifiedName(u"aaaaa", u"aaaaa"));
    EXPECT_LT(QualifiedName(u"\u0100", u"\u0100"), QualifiedName(u"a", u"a"));
}

TEST_F(Xml, PrefixesResolveInScopeAndTheDefaultNamespaceOnlyOnRequest) {
    // The inner element binds p anew and inherits q and the default namespace.
    const DOMElement& inner =
        *parse("<a xmlns='urn:default' xmlns:p='urn:outer' xmlns:q='urn:q'><q:b xmlns:p='urn:p'/></a>")
             .getFirstElementChild();
    EXPECT_EQ(QualifiedName(u"p:x", inner).toString(), u"{urn:p}x");
    // A prefix without a binding is itself used as the namespace; nothing is thrown.
    EXPECT_EQ(QualifiedName(u"unbound:x", inner).toString(), u"{unbound}x");
    EXPECT_EQ(QualifiedName(u"x", inner).toString(), u"x");
    EXPECT_EQ(QualifiedName::withDefaultNamespace(u"x", inner).toString(), u"{urn:default}x");
    EXPECT_EQ(resolveQName(inner, u"x", u"urn:given").toString(), u"{urn:given}x");

    // An empty xmlns cancels the default namespace inherited from the parent.
    const DOMElement& undeclared = *parse("<a xmlns='urn:default'><b xmlns=''/></a>").getFirstElementChild();
    EXPECT_EQ(QualifiedName::withDefaultNamespace(u"x", undeclared).toString(), u"x");
}

TEST_F(Xml, ReadsTextAttributesAndAncestors) {
    const DOMElement& root = parse("<a xmlns:p='urn:p' p:x='1' y=''>1<p:a>2<c/></p:a><![CDATA[3]]></a>");
    // textOf joins only the element's own text and CDATA, whereas textContentOf also takes in the
    // 2 from the child.
    EXPECT_EQ(textOf(root), u"13");
    EXPECT_EQ(textContentOf(root), u"123");
    EXPECT_EQ(attributeOf(root, u"urn:p", u"x"), u"1");
    // Null means absent, so an attribute that is present but empty must not give null.
    EXPECT_EQ(getAttributeNSOrNull(root, u"", u"x"), nullptr);
    EXPECT_NE(getAttributeNSOrNull(root, u"", u"y"), nullptr);

    const DOMElement* middle = findChildElement(root, u"a");
    const DOMElement& leaf = *ChildElements(*middle).begin();
    EXPECT_EQ(textContentOf(*middle), u"2");
    // Without a namespace argument, p:a matches by its local name; with the empty namespace it is
    // passed over and the root is found.
    EXPECT_EQ(findAncestorElement(leaf, u"a"), middle);
    EXPECT_EQ(findAncestorElementNS(leaf, u"", u"a"), &root);
    // The search starts at the parent, so an element is not its own ancestor.
    EXPECT_EQ(findAncestorElement(root, u"a"), nullptr);
    EXPECT_EQ(serializeToMemory(leaf), "<c/>");
}

TEST_F(Xml, ACreatedElementKeepsItsPositionBeyondTheDocumentThatGaveIt) {
    DOMDocument& document = *parse("<a/>").getOwnerDocument();
    const DOMElement* created = nullptr;
    {
        // This run and its document end with the block. The position has to be kept by the created
        // element itself, or the checks below would read freed memory.
        test::TestRun other;
        created = &createElementAt(document, u"urn:p", u"p:b", getNodeUserData(other.parse("\n<x/>", u"dir/x.xml")));
    }
    EXPECT_TRUE(hasName(*created, u"urn:p", u"b"));
    EXPECT_EQ(getLocationText(*created), u"(URI: dir/x.xml, Zeile: 2, Spalte: 5)");
    EXPECT_EQ(getLocationText(*created, UriForm::fileName), u"(URI: x.xml, Zeile: 2, Spalte: 5)");
    // An element made by Xerces directly has no position attached, and asking for its line throws.
    EXPECT_THAT([&] { getNodeLine(*document.createElement(u"plain")); },
                testing::ThrowsMessage<std::runtime_error>("Kein Userdata am XML Element gefunden."));
}

TEST_F(Xml, AValueThatXercesCannotReadFailsAtTheNodeThatHoldsIt) {
    const DOMElement& root = parse("<a>\n <b d='99999999999999999999'>x</b></a>", u"dir/a.xml");
    const DOMElement& holder = *root.getFirstElementChild();
    const auto readDecimals = [&] { return xercesc::XMLString::parseInt(holder.getAttribute(u"d")); };

    try {
        withXmlFailuresAt(root, [&] { return withXmlFailuresAt(holder, readDecimals); });
        ADD_FAILURE() << "no exception";
    } catch (const FatalErrorException& failure) {
        EXPECT_EQ(failure.getMessage(), "string representation overflows output binary result");
        EXPECT_EQ(failure.getSystemId(), "dir/a.xml");
        EXPECT_EQ(failure.getLine(), 2u);
        // On that line the start tag takes up columns 1 to 29 with the space before it, so 30 is
        // the next one.
        EXPECT_EQ(failure.getColumn(), 30u) << "just behind the start tag";
    }
    // Without a position to report, the Xerces exception passes through unchanged.
    EXPECT_THROW(withXmlFailuresAt(*holder.getFirstChild(), readDecimals), xercesc::XMLException)
        << "a text has no position of its own";
    EXPECT_EQ(withXmlFailuresAt(holder, [] { return 7; }), 7);
}

TEST_F(Xml, InfersPrecisionFromDecimals) {
    // Precision is the number of digits before the point without leading zeros, plus exponent and
    // decimals: 1.2E3 with -2 gives 1 + 3 - 2 = 2. Leading zeros behind the point count
    // negatively, so 0.0012 with 4 gives -2 + 4 = 2. Results below 0 become 0, as for 12 with -5,
    // and INT32_MAX stays as it is and does not overflow.
    const struct {
        const char16_t* number;
        int decimals;
        int precision;
    } cases[] = {{u"123.45", 2, 5}, {u"0.0012", 4, 2}, {u"1.2E3", -2, 2}, {u"100e-1", 0, 2},
                 {u"0", 0, 0},      {u"-000", 3, 3},   {u"0.00", 2, 2},   {u"12", -5, 0},
                 {u"", 3, 0},       {u"1.05", 2, 3},   {u"1E", 0, 1},     {u"10", INT32_MAX, INT32_MAX}};
    for (const auto& [number, decimals, precision] : cases)
        EXPECT_EQ(inferPrecision(number, decimals), precision) << toUtf8(number);
}

TEST_F(Xml, ComparesValuesRatherThanTheirSpelling) {
    EXPECT_EQ(compareXsdBoolean(u"1", u"true"), 0);
    EXPECT_EQ(compareXsdBoolean(u"yes", u"true"), -1);

    EXPECT_EQ(compareDoubleValues(u"1e1", u"10.0", 1, 2), 0);
    EXPECT_EQ(compareDoubleValues(u"9", u"10", 1, 2), -1);
    EXPECT_EQ(compareDoubleValues(u"NaN", u"INF", 1, 2), 1);
    // NaN is not equal to itself here, so a result of 0 cannot be expected for two equal
    // spellings.
    EXPECT_EQ(compareDoubleValues(u"NaN", u"NaN", 1, 2), -1);
    // Text behind the number makes it invalid; read as 10, it would give -1 as above.
    EXPECT_EQ(compareDoubleValues(u"9", u"10 apples", 1, 2), 1);

    // Runs of spaces inside count as one and outer spaces not at all, but a tab is not a space.
    EXPECT_TRUE(compareIgnoringOuterSpaces(u" a  b ", u"a b"));
    EXPECT_TRUE(compareIgnoringOuterSpaces(u"  ", u""));
    EXPECT_FALSE(compareIgnoringOuterSpaces(u"ab", u"a b"));
    EXPECT_FALSE(compareIgnoringOuterSpaces(u"a\t", u"a"));
}

TEST_F(Xml, ComparesDatesAndTimes) {
    xercesc::XMLDateTime date;
    parseXmlDateTime(u"2022-12-31", date);
    EXPECT_TRUE(isDateOnly(&date));
    // A date without a time is compared as midnight at its start.
    EXPECT_EQ(compareDateTimeToText(&date, u"2022-12-31T00:00:00"), 0);
    EXPECT_EQ(compareDateTimeToText(&date, u"2022-12-31T01:00:00Z"), 0) << "without a zone, the order is open";
    EXPECT_EQ(compareDateTimeToText(&date, u"2023-01-01"), -1);
    // A missing date ranks below any given one.
    EXPECT_EQ(compareDateTime(&date, nullptr), 1);
    EXPECT_THROW(compareDateTimeToText(&date, u"31.12.2022"), xercesc::XMLException);

    parseXmlDateTime(u"2022-12-31T00:00:00", date);
    // The answer depends on whether a time was written, not on its value, since midnight compares
    // equal to the plain date.
    EXPECT_FALSE(isDateOnly(&date));
}

} // namespace
} // namespace tarmeko_7_43
