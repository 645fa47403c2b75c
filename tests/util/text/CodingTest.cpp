/*
 * Checks the reversible text codings, which are percent coding, scrambling and Punycode, together
 * with printf-style formatting under a size limit. The codings are mostly run in both directions,
 * and the failure cases fix whether a caller sees an exception, a false result or an empty text.
 */
#include "util/text/Coding.h"
#include "util/text/Format.h"
#include "util/text/Punycode.h"
#include "util/text/Utf8.h"

#include <gmock/gmock.h>

namespace vexo::util {
namespace {

using namespace utf8str;
using testing::EndsWith;
using testing::ThrowsMessage;

TEST(Coding, PercentCodesReservedAndNonAsciiBytes) {
    EXPECT_EQ(percentEncode("~a b/ä\n"), "~a%20b%2F%C3%A4%0A");
    // Hex digits may be small letters. "%9z" becomes a tab: the 9 alone gives the value, but the z
    // is consumed with it.
    EXPECT_EQ(percentDecode("a%20b%2fc%9zd"), "a b/c\td");
    EXPECT_THROW(percentDecode("100%"), std::invalid_argument);
}

TEST(Coding, ScramblingIsReversible) {
    // An invalid byte and zero bytes are included because scrambling has to work on bytes, not
    // characters.
    for (const std::string& text : std::vector<std::string>{"", "x", "Größe\xFF", std::string(301, '\0')}) {
        EXPECT_EQ(scrambleText(text).size(), 2 * text.size());
        EXPECT_EQ(unscrambleText(scrambleText(text)), text);
    }
    // Scrambled text has twice the original length, so three characters cannot be the result of
    // scrambling.
    EXPECT_EQ(unscrambleText("odd"), "");
}

TEST(Format, StaysWithinItsBounds) {
    // A limit of npos means no limit.
    EXPECT_EQ(formatBounded(5, "%d", 1234567) + formatBounded(npos, "%s", "ab"), "12345ab");
    // Four of the six bytes are offered, so the dot at index 4 reveals a write past the end.
    char buffer[] = "......";
    EXPECT_EQ(formatToBuffer({buffer, 4}, "%d", 123), 3);
    EXPECT_EQ(formatToBuffer({buffer, 4}, "%d", 12345), -1);
    EXPECT_EQ(buffer[4], '.');
}

TEST(Punycode, AgreesWithTheSamplesOfRfc3492) {
    // Basic characters come first, then a hyphen and the coded rest. A text of basic characters
    // alone still gets the closing hyphen.
    const std::pair<const char*, const char*> samples[] = {
        {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
        {"Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
        {"почемужеонинеговорятпорусски", "b1abfaaepdrnnbgefbadotcwatmq2g4l"},
        {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
        {"安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
        {"-> $1.00 <-", "-> $1.00 <--"},
    };
    for (const auto& [unicode, ascii] : samples) {
        EXPECT_EQ(punycodeEncode(decode(unicode)), ascii);
        EXPECT_EQ(punycodeDecode(ascii), unicode);
    }
}

TEST(Punycode, SaysWhyALabelCannotBeDecoded) {
    // "z" stands for 25, which is too large to be the last digit of a number, so the label ends
    // too early. Each 9 stands for 35 and likewise demands another digit, until the number
    // overflows.
    const std::pair<const char*, const char*> cases[] = {{"z", "Invalid source string"},
                                                         {"a-!", "Invalid source string"},
                                                         {"ä-a", "Non-basic code points in source string"},
                                                         {"9999999999a", "Overflow"}};
    for (const auto& [label, reason] : cases)
        EXPECT_THAT([text = label] { punycodeDecode(text); }, ThrowsMessage<PunycodeException>(EndsWith(reason)));
}

TEST(Punycode, ConvertsTheLabelsOfTheDomainOnly) {
    // The domain starts after the last @, so the ö before it stays. Empty labels survive, and a
    // pure ASCII label keeps its capitals.
    const std::pair<std::string, std::string> cases[] = {
        {"müller.b", "xn--mller-kva.b"}, {"jörg@x@Abc..😀", "jörg@x@Abc..xn--e28h"}, {"a@", "a@"}};
    std::string output;
    for (const auto& [unicode, ascii] : cases) {
        EXPECT_TRUE(toAsciiDomain(unicode, output));
        EXPECT_EQ(output, ascii);
        EXPECT_TRUE(toUnicodeDomain(ascii, output));
        EXPECT_EQ(output, unicode);
    }
    // A label that needs coding is put in small letters first, unlike "Abc" above.
    EXPECT_EQ(labelToAscii("MÜller"), "xn--mller-kva");
    // On failure the two directions differ: this one outputs the label as it was given,
    // toAsciiDomain empties the output.
    EXPECT_FALSE(toUnicodeDomain("xn--z", output));
    EXPECT_EQ(output, "xn--z");
    EXPECT_FALSE(toAsciiDomain("\xFF", output));
    EXPECT_EQ(output, "");
}

} // namespace
} // namespace vexo::util
