/*
 * Exercises reading and rewriting XML by path. A tree of XmlQuery objects goes into readXml, and
 * the matches come back in an XmlResultSet, addressed by the index or path of the query. Values
 * are cut out of the original text, so the samples aim at whatever could shift an offset. Errors
 * are kept in the result set together with earlier matches, while the single-value functions and
 * transformXml throw. A context lets a later read continue an earlier one, and a transformation
 * table records where its replacements stand in the output.
 */
#include "util/xml/XmlReader.h"
#include "util/xml/XmlReaderContext.h"

#include <gmock/gmock.h>

namespace vexo::util::xml {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

// Puts the path under a root query, so its matches are the values of child 0, and insists that
// reading ended without an error.
Texts select(std::string_view text, const std::string& path, std::int64_t limit = XmlQuery::allMatches) {
    const XmlResultSet result = readXml(text, XmlQuery::rootAround({path, limit}));
    EXPECT_EQ(result.getErrorMessage(), "");
    return result.getValues(0);
}

TEST(XmlReader, SelectsByPathPositionAndLimit) {
    constexpr auto text = "<r><a>1</a><a>2</a><b/><a>3</a></r>";
    EXPECT_THAT(select(text, "/r/a[2]"), ElementsAre("2"));
    EXPECT_THAT(select(text, "/r/a"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(select(text, "/r/a", 2), ElementsAre("1", "2"));
    EXPECT_THAT(select(text, "/r/a", 0), IsEmpty());
    EXPECT_THAT(select(text, "//b"), ElementsAre(""));
    // The inner element ends first and so comes first. The value of the outer one keeps its tags,
    // while the reference inside is decoded.
    EXPECT_THAT(select("<a> x <a>&lt;</a></a>", "//a"), ElementsAre("<", " x <a><</a>"));
}

TEST(XmlReader, FindsAttributesBehindAnyWhiteSpace) {
    // Holds what a simple scan for attributes trips over: tabs and line breaks around the equals
    // sign, the other kind of quote inside a value, and a > that does not end the tag.
    constexpr auto text = "<a\txmlns='u'\r\n j = \"it's > 1\"\nxmlns:p='w' p:k\t=\t'\"v\"'/>";
    EXPECT_THAT(select(text, "a/@j"), ElementsAre("it's > 1"));
    EXPECT_THAT(select(text, "a/@k"), ElementsAre("\"v\""));
    EXPECT_THAT(select(text, "a/@xmlns", 1), ElementsAre("u"));
}

TEST(XmlReader, CutsValuesExactlyWhateverPrecedesThem) {
    // The parser reports positions while the values are cut from the bytes, so a byte order mark
    // or a declaration must not shift the cut.
    const Texts prologs = {"", "\xEF\xBB\xBF", "<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- ä -->\r\n",
                           "\xEF\xBB\xBF<?xml version='1.0'?>"};
    std::string body = "<r k='v'>";
    Texts expected;
    for (std::size_t i = 0; i < 4000; ++i) { // Crosses the parser's buffer boundaries many times.
        // The changing number of x's moves the multi-byte characters and line ends to different
        // places relative to the buffer boundaries. "\r\n" must survive although XML parsers turn
        // it into "\n".
        expected.push_back(std::string(i % 7, 'x') + "ä€\r\n😀<![CDATA[&]]><!--c--><?p?>" + std::to_string(i));
        body += "\r\n\t<a>" + expected.back() + "</a >";
    }
    body += "</r>";
    for (const std::string& prolog : prologs) {
        for (const std::string_view encoding : {"", "UTF-8"}) {
            SCOPED_TRACE(prolog + " expecting " + std::string(encoding));
            const std::string text = prolog + body;
            XmlQuery query("r/a");
            query.addChild({"r", 1});
            const XmlResultSet result = readXml(text, query, {.expectedEncoding = encoding});
            // Comparing inside EXPECT_TRUE keeps a failure from printing 4000 texts.
            EXPECT_TRUE(result.getValues(0) == expected);
            // Query 1 is the child "r". Its span covers the whole element with its tags, but not
            // the prolog.
            EXPECT_TRUE(result.getElementSpan(1, 0) == body);
        }
    }
}

TEST(XmlReader, RecordsTheNamespacesThatAnElementDeclares) {
    XmlQuery query("/r");
    query.addChild({"/r/a", 1});
    const XmlResultSet result = readXml("<p:r xmlns:p='u'><p:a>x</p:a></p:r>", query);
    EXPECT_THAT(result.getNamespaceMappings("/r"), ElementsAre(NamespaceMappings{{"p", "u"}}));
    // The inner element uses the prefix p but does not declare it, so its one match has an empty
    // list.
    EXPECT_THAT(result.getNamespaceMappings("/r/a"), ElementsAre(IsEmpty()));
    EXPECT_EQ(result.getElementSpan(1, 0), "<p:a>x</p:a>");
    // There is no second match, so there is no span either.
    EXPECT_EQ(result.getElementSpan(1, 1), std::nullopt);
}

// The children's paths are relative to the entry. Their order fixes their indexes: v is 0 and v/@n
// is 1.
XmlQuery entriesQuery(std::int64_t limit) {
    XmlQuery entry("r/e", limit);
    entry.addChild({"v", XmlQuery::allMatches});
    entry.addChild({"v/@n", XmlQuery::allMatches});
    return XmlQuery::rootAround(entry);
}

TEST(XmlReader, GivesOneNestedResultSetForEachMatch) {
    constexpr auto text = "<r><e><v n='a'>1</v><v n='b'>2</v></e><e><x/></e><e><v>3</v></e></r>";
    const auto sets = readXml(text, entriesQuery(XmlQuery::allMatches)).getResultSets(0);
    ASSERT_EQ(sets.size(), 3);
    EXPECT_THAT(sets[0].getValues("v"), ElementsAre("1", "2"));
    EXPECT_THAT(sets[0].getValues(1), ElementsAre("a", "b"));
    // The second entry has no v, yet it keeps its place in the list.
    EXPECT_FALSE(sets[1].hasValue("v"));
    EXPECT_EQ(sets[2].getValue(0), "3");
    // An unknown path and an index outside the range, on either side, read as empty text instead
    // of failing.
    EXPECT_EQ(sets[2].getValue("unknown") + sets[2].getValue(-1) + sets[2].getValue(2), "");

    EXPECT_EQ(readXml(text, entriesQuery(1)).getResultSets(0).size(), 1);

    // Without a match there is still a result set to work with, and its error code says why it is
    // empty.
    const XmlResultSet none = readXml("<r/>", entriesQuery(1)).getResultSet(0);
    EXPECT_EQ(none.getErrorCode(), XmlErrorCode::noResults);
    EXPECT_EQ(none.getErrorMessage(), "No results");
}

TEST(XmlReader, KeepsWhatCameBeforeAnError) {
    const XmlResultSet result = readXml("<r><a>1</a>\n<a>2", XmlQuery("r/a"));
    EXPECT_EQ(result.getErrorCode(), XmlErrorCode::notWellFormed);
    // The text breaks off after the four characters of the second line, hence column 5. The
    // unfinished second element yields no value.
    EXPECT_THAT(result.getErrorMessage(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 5. Nach"));
    EXPECT_THAT(result.getValues(0), ElementsAre("1"));

    for (const std::string_view broken : {"", "text", "<r>", "<r/><r/>", "<r/>text", "<r>\xFF</r>", "<r>&x;</r>"})
        EXPECT_TRUE(readXml(broken, XmlQuery("r/a")).hasError()) << broken;
}

TEST(XmlReader, SingleValuesNeedTheTextOnlyUpToTheirEnd) {
    // The rest is malformed, so reading has to stop once the value is complete.
    EXPECT_EQ(readXmlValue("<r><a>&amp;</a><<<", "r/a"), "&");
    EXPECT_EQ(readXmlRawValue("<r><a>&amp;</a><<<", "r/a"), "&amp;");
    EXPECT_EQ(readXmlValue("<r/>", "r/a"), "");
    EXPECT_THAT(select("<r><a k='v'/><<<", "r/a/@k", 1), ElementsAre("v"));
    // Here the error comes before the value and must not be swallowed.
    EXPECT_THAT([] { readXmlValue("<r><<a>1</a></r>", "r/a"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler")));
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
    constexpr auto latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><r>x</r>";
    const XmlResultSet wrong = readXml(latin1, XmlQuery("r"), {.expectedEncoding = "UTF-8"});
    EXPECT_EQ(wrong.getErrorCode(), XmlErrorCode::encoding);
    EXPECT_EQ(wrong.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")");

    // An empty expectation switches the comparison off, and names are compared without regard to
    // case.
    for (const std::string_view expected : {"", "iso-8859-1"}) {
        const XmlResultSet result = readXml(latin1, XmlQuery("r"), {.expectedEncoding = expected});
        EXPECT_EQ(result.getValue(0), "x");
        EXPECT_TRUE(result.isEncodingDeclared());
    }
    EXPECT_FALSE(readXml("<?xml version='1.0'?><r/>", {}, {.expectedEncoding = "UTF-8"}).isEncodingDeclared());
    // An unknown expected encoding is an error even if the document declares none.
    EXPECT_TRUE(readXml("<r/>", {}, {.expectedEncoding = "no-such-encoding"}).hasError());
}

TEST(XmlReader, RefusesEveryDoctypeAndSoReadsNoExternalEntity) {
    // The last text declares no entity at all, which shows that the DOCTYPE itself is refused.
    for (const std::string_view text : {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>",
                                        "<!DOCTYPE r [<!ENTITY % e SYSTEM 'file:///etc/passwd'>%e;]><r/>",
                                        "<!DOCTYPE r SYSTEM 'file:///etc/passwd'><r/>", "<!DOCTYPE r><r/>"}) {
        const XmlResultSet result = readXml(text, XmlQuery("r"));
        EXPECT_EQ(result.getErrorCode(), XmlErrorCode::notWellFormed) << text;
        EXPECT_THAT(result.getErrorMessage(), AllOf(HasSubstr("Zeile 1"), HasSubstr("DOCTYPE"))) << text;
        EXPECT_FALSE(result.hasValue(0));
    }
}

TEST(XmlReader, GoesOnWhereTheLastReadStopped) {
    const std::string text = "<r><a>1</a><s k='v'><a>2</a></s><a>3</a></r>";
    XmlReaderContext context;
    // Reading stops where r/s begins, so the second a is not reported. The context remembers the
    // place.
    EXPECT_THAT(readXml(text, XmlQuery("//a"), {.stopPath = "r/s", .context = &context}).getValues(0),
                ElementsAre("1"));

    // Positions go on counting across reads: the first a was seen before the stop, so the a with
    // value 3 is number 2.
    XmlQuery rest("r/a[2]");
    rest.addChild({"r/s", XmlQuery::allMatches});
    const XmlResultSet result = readXml(text, rest, {.context = &context});
    EXPECT_EQ(result.getValue(0), "3");
    EXPECT_EQ(result.getValue(1), "<a>2</a>");
    // The previous read reached the end of the document, so nothing is left to find.
    EXPECT_FALSE(readXml(text, XmlQuery("//a"), {.context = &context}).hasValue(0));
}

TEST(TransformXml, ReplacesTheContentOfSelectedElementsOnly) {
    // An empty element written as one tag is opened up for a new value but stays as it is for an
    // empty one. The value goes in unescaped, as "1 < 2" shows. Of nested matches the outer one is
    // replaced as a whole.
    const struct {
        const char *text, *path, *value, *expected;
    } cases[] = {
        {"<r><a>x</a><a/><a></a></r>", "/r/a", "y", "<r><a>y</a><a>y</a><a>y</a></r>"},
        {"<r><a>x</a><a /></r>", "/r/a", "", "<r><a></a><a /></r>"},
        {"<!--c--><r k='1'> <b/></r>\n", "/r/a", "y", "<!--c--><r k='1'> <b/></r>\n"},
        {"<r><p:a\nxmlns:p='u'/></r>", "/r/a", "1 < 2", "<r><p:a\nxmlns:p='u'>1 < 2</p:a></r>"},
        {"<r><a>1<a>2</a>3</a></r>", "//a", "y", "<r><a>y</a></r>"},
        {"\xEF\xBB\xBF<r/>", "r", "y", "\xEF\xBB\xBF<r>y</r>"},
    };
    for (const auto& [text, path, value, expected] : cases)
        EXPECT_EQ(transformXml(text, path, value), expected);
    EXPECT_THAT([] { transformXml("<r>", "r", "y"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Transformieren der XML-Daten (XPath: r): ")));
}

TEST(TransformXml, TellsTheTableWhereEachReplacementStands) {
    // Doubles the old value, so the result depends on it: "12" becomes "1212", and an empty
    // element stays empty.
    struct Twice : ITransformationFunction {
        std::string transform(const std::string& value) override { return value + value; }
    } twice;
    TransformationTable table;
    // The returned index can later be used in place of the path, as in getSpans(1).
    EXPECT_EQ(table.addTransformation("r/a", twice), 0);
    EXPECT_EQ(table.addStaticTransformation("r/b", "y"), 1);

    std::string output;
    EXPECT_FALSE(parseXml("<r><a>12</a><b/><a/></r>", {}, table, &output).hasError());
    EXPECT_EQ(output, "<r><a>1212</a><b>y</b><a/></r>");
    // Spans are offset and length in the output. "1212" starts behind "<r><a>" at 6; the unchanged
    // "<a/>" has length 0 at 26, right behind its tag.
    EXPECT_THAT(table.getSpans("r/a"), ElementsAre(OutputSpan{6, 4}, OutputSpan{26, 0}));
    EXPECT_THAT(table.getSpans(1), ElementsAre(OutputSpan{17, 1}));
    EXPECT_THAT(table.getSpans("r/c"), IsEmpty());
}

} // namespace
} // namespace vexo::util::xml
