/*
 * Checks the text helpers: conversion between UTF-8, UTF-16 and other encodings, joining and
 * logging of text, parsing of digits, and the splitting of names and URIs. Much of it concerns bad
 * input, which is handled in different ways: the plain conversions put in a replacement character,
 * the checked ones skip some characters and throw at others, and the URI decoder returns its input
 * unchanged.
 */
#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StringConverter.h"
#include "reader/Core/Text/Transcoder.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43 {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;

auto FailsWith(const auto& message) {
    return testing::ThrowsMessage<std::runtime_error>(message);
}

// A null pointer stands for a missing text, which has to add nothing when it is joined or logged.
constexpr const char16_t* noText = nullptr;

TEST(Unicode, ConvertsBothWaysAndReplacesOnlyWhatIsMalformed) {
    EXPECT_EQ(toUtf8(u"aé€\U0001F600"), "aé€\U0001F600");
    EXPECT_EQ(toUtf16("aé€\U0001F600"), u"aé€\U0001F600");
    // A cut-off sequence becomes one U+FFFD, and the z behind it is kept.
    EXPECT_EQ(toUtf16("a\xC3z\xE2"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(toUtf8(u"a\xD800z"), "a\uFFFDz");
}

TEST(ByteOrder, ComparesTheLowByteFirst) {
    // In order of bytes, U+0100 is 00 01 and a is 61 00, so the greater code unit comes first.
    EXPECT_LT(ByteOrder::compare(u"\u0100", u"a"), 0);
    EXPECT_LT(ByteOrder::compare(u"a", u"ab"), 0);
    EXPECT_GT(ByteOrder::compare(u"b", u"ab"), 0);
    EXPECT_EQ(ByteOrder::compare(u"ab", u"ab"), 0);
}

TEST(RuntimeError, JoinsTextsOfBothWidthsAndNumbers) {
    EXPECT_STREQ(runtimeError("x", noText, u"ö", '-', -12, std::string("y")).what(), "xö--12y");
}

TEST(LogRecord, WritesNumbersPlainlyAndIndents) {
    // A callable is called and its result written. The fixed precision affects what follows, so
    // 2.5 becomes 2.50.
    LogRecord record("n=");
    (record << 1234567 << noText << u" ä " << [] { return u"late "; }).setFixedPrecision2() << 2.5;
    EXPECT_EQ(record.getIndentedText(2), "    n=1234567 ä late 2.50");
}

TEST(LogRecord, DropsTextButNotLineEndsWhileAConditionIsFalse) {
    LogRecord record;
    // While the condition is false, "no" and 1 are dropped, but the line end and a function that
    // writes to the stream itself get through.
    record.pushCondition(false) << "no" << 1 << std::endl << [](std::ostream& out) { out << "always "; };
    // The inner else is true, yet the outer condition is still false, so "nested" is dropped as
    // well.
    record.pushCondition(false).elseCondition() << "nested";
    record.popCondition().elseCondition() << "else ";
    record.popCondition() << "after";
    EXPECT_EQ(record.getText(), "\nalways else after");
}

TEST(CheckedConversion, AdmitsNamesAndSkipsWhatIsNoCharacterOfAName) {
    // The tab, the euro sign and the broken byte disappear without an error, while the ordinary
    // space stays.
    EXPECT_EQ(StringConverter::toWide("Maß a\tb€\xC3"), u"Maß ab");
    EXPECT_EQ(toCString(u"Größe", "what", "where"), "Größe");
    EXPECT_EQ(VytString("Über", "test").getWide(), u"Über");
}

// Positions count from 0, so é in abé is at 2. The message also carries the place that the caller
// passed in.
TEST(CheckedConversion, NamesThePositionOfAnIllegalCharacter) {
    EXPECT_THAT([] { StringConverter::toWide("ä\t!b", "File.cpp", 7); },
                FailsWith(StrEq("XercesString-Konvertierung File.cpp / Zeile 7 / Illegales Element an Position 1 der "
                                "uebergebenen Zeichenkette: ä\t!b")));
    EXPECT_THAT([] { VytString("abé", "here"); },
                FailsWith(HasSubstr("i_content / VytString() / here / Illegales Element an Position 2 ")));
    EXPECT_THAT([] { toCString(u"€", "what", "where"); },
                FailsWith(StartsWith("C-String-Konvertierung what / where / Illegales Element an Position 0 ")));
}

TEST(StringConverter, ParsesDigitsOnly) {
    EXPECT_EQ(StringConverter::parseUnsigned("0042", "bad"), 42U);
    // A sign is refused even by the signed parser. The last text is 2 to the power of 63, one more
    // than a signed 64-bit number holds.
    for (const std::string text : {"", "-1", "+1", "1 ", "12a", "9223372036854775808"})
        EXPECT_THAT([&] { StringConverter::parseSigned(text, "bad"); }, FailsWith(StrEq("bad: '" + text + "'")));
}

TEST(Transcoder, RefusesWhatTheEncodingLacks) {
    const Transcoder latin9(Transcoder::Encoding::iso8859_15);
    EXPECT_EQ(latin9.transcodeTo(u"€"), "\xA4");
    EXPECT_THAT([&] { latin9.transcodeTo(u"\u4E00"); },
                FailsWith(StartsWith("Wert '\u4E00' kann nicht nach iso-8859-15 konvertiert werden. ")));
    // Here a character that the encoding lacks does not throw; the text comes back as UTF-8.
    EXPECT_EQ(transcodeToNarrow(u"\u4E00", latin9), "\u4E00");
    // The incomplete byte is dropped, whereas toUtf16 would replace it.
    EXPECT_EQ(Transcoder().transcodeFrom("Ü\xC3"), u"Ü");
}

TEST(Names, SplitAtTheFirstColon) {
    const auto split = [](std::u16string_view name) {
        const auto [prefix, localName] = splitPrefixedName(name);
        return toUtf8(prefix) + "|" + toUtf8(localName);
    };
    EXPECT_EQ(split(u"a:b:c"), "a|b:c");
    EXPECT_EQ(split(u"a"), "|a");
    EXPECT_EQ(split(u":a"), "|a");
    EXPECT_EQ(split(u"a:"), "a|");
}

TEST(Names, TakeUrisApart) {
    const Transcoder utf8;
    // Slash and backslash both separate, and the last one counts.
    EXPECT_EQ(getFileName(u"http://a/b\\c.xsd"), u"c.xsd");
    EXPECT_EQ(getFileName(u"c.xsd"), u"c.xsd");
    EXPECT_EQ(getFileName(u"a/"), u"");
    EXPECT_TRUE(isRelativeUri(u"../a.xsd"));
    // A scheme separator further inside also makes a URI absolute.
    EXPECT_FALSE(isRelativeUri(u"x/http://a.xsd"));
    EXPECT_EQ(decodePercentEscapes(u"a%20b%C3%a4", utf8), u"a bä");
    // Decoding is all or nothing: the last text has a valid %20, but %C3%28 is not UTF-8, so even
    // the %20 stays.
    for (const std::u16string_view unchanged : {u"100%", u"%zz", u"%4", u"%20x%C3%28"})
        EXPECT_EQ(decodePercentEscapes(unchanged, utf8), unchanged);
}

} // namespace
} // namespace tarmeko_7_43
