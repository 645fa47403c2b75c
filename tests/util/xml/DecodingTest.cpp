/*
 * Checks how raw XML text becomes plain values: resolving entity references and converting between
 * UTF-8 and the parser's 16-bit characters. Failure takes several forms, namely an empty value, a
 * null transcoder or an exception, and callers have to tell them apart.
 */
#include "util/xml/Entities.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlResultSet.h"

#include <gmock/gmock.h>

namespace vexo::util::xml {
namespace {

TEST(Entities, ResolvesReferencesOutsideLiteralSections) {
    // Names are matched without regard to case, and the result is not decoded again: "&Amp;amp;"
    // stops at "&amp;".
    EXPECT_EQ(decodeXmlEntities("&lt;b&GT; &Amp;amp; &quot;&apos;"), "<b> &amp; \"'");
    EXPECT_EQ(decodeXmlEntities("&#65;&#xE4;&#x20ac;&#x10041;"), "Aä€\U00010041");
    EXPECT_EQ(decodeXmlEntities("&#0;"), std::string(1, '\0'));
    EXPECT_EQ(decodeXmlEntities("&lt;<![CDATA[&lt;&]]><!--&--><?p &?><b>&gt;"),
              "<<![CDATA[&lt;&]]><!--&--><?p &?><b>>");
}

TEST(Entities, AnUnresolvableReferenceEmptiesTheValue) {
    // One bad reference discards the x in front of it as well. The last number is 2^32 + 65 and
    // would pass for "A" if it wrapped to 32 bits.
    for (const std::string raw :
         {"&#X41;", "&#6a;", "&#65", "&#65 ;", "&#-1;", "&nbsp;", "&amp", "&", "&#x110000;", "&#4294967361;"})
        EXPECT_EQ(decodeXmlEntities("x" + raw), "") << raw;
}

TEST(Entities, AReferenceWithoutDigitsThrowsAndNamesTheQuery) {
    // Built by hand, without a parser. The bad reference does not show until getValue decodes the
    // value.
    const XmlResultSet result({{.path = "r/a", .matches = {{.value = "&#x;"}}}}, false);
    try {
        result.getValue(0);
        FAIL();
    } catch (const XmlResultSet::ParseException& exception) {
        EXPECT_STREQ(exception.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
        EXPECT_EQ(exception.path, "r/a");
    }
}

TEST(Transcoding, ConvertsBothWays) {
    const SharedTranscoder utf8 = createTranscoder("UTF-8");
    EXPECT_EQ(toUtf8(u"aä😀", *utf8), "aä😀");
    EXPECT_EQ(toUtf8(nullptr, *utf8), "");
    // The incomplete character at the end is dropped without an error.
    EXPECT_TRUE(toXmlCh("aä😀\xE2\x82", *utf8) == u"aä😀");

    EXPECT_EQ(createTranscoder("no-such-encoding"), nullptr);
    EXPECT_EQ(XmlResultSet({}, "x-y", false).getErrorMessage(), R"(Konnte Transcoder fuer "x-y" nicht initialisieren)");
}

TEST(Transcoding, TreatsARejectedTextAsTheModeSays) {
    const SharedTranscoder utf8 = createTranscoder("UTF-8");
    // The last unit is the first half of a surrogate pair without its second half.
    constexpr auto halfAPair = u"aä\xD83D";
    // The ä turns into a question mark as well, not just the broken unit.
    EXPECT_EQ(toUtf8(halfAPair, *utf8, TranscodeErrorMode::replace), "a??");
    EXPECT_EQ(toUtf8(halfAPair, *utf8, TranscodeErrorMode::empty), "");
    EXPECT_THAT([&] { toUtf8(halfAPair, *utf8, TranscodeErrorMode::raise); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\" Fehlercode: ")));
}

} // namespace
} // namespace vexo::util::xml
