/*
 * Checks MD5 digests against the published RFC 1321 samples, and random identifiers and integers
 * against limits that must hold whatever the engine draws.
 */
#include "util/number/Conversions.h"
#include "util/random/MD5.h"
#include "util/random/Random.h"

#include <gmock/gmock.h>

namespace vexo::util {
namespace {

// Takes the digest object by reference so that its state carries over to the caller's next call.
std::string hexDigest(digest::MD5& md5, std::string_view text) {
    std::string hex;
    for (const unsigned char byte : md5.digest(reinterpret_cast<const unsigned char*>(text.data()), 0, text.size()))
        hex += toHexString(byte, false);
    return hex;
}

TEST(MD5, AgreesWithTheTestSuiteOfRfc1321AndDoesNotReset) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : suite) {
        digest::MD5 md5;
        EXPECT_EQ(hexDigest(md5, text), expected);
        // A second digest from the same object must differ, even for empty text, because the state
        // goes on from the first. Hence a new object for each sample.
        EXPECT_NE(hexDigest(md5, text), expected);
    }
}

TEST(Random, IdentifiersAvoidTheExcludedTextsOrGiveUp) {
    std::mt19937 engine = createRandomEngine();
    // The great length makes a missed exclusion almost certain to show.
    const std::string id = randomId(engine, 20'000, {"AB", "C"});
    EXPECT_EQ(id.size(), 20'000);
    // 0 and O must be absent although the caller did not exclude them.
    EXPECT_EQ(id.find_first_of("0OC"), id.npos);
    EXPECT_EQ(id.find("AB"), id.npos);

    std::set<std::string> everything;
    // Excluding each single character from '0' to 'Z' leaves nothing to draw, so randomId must
    // throw rather than try forever.
    for (char character = '0'; character <= 'Z'; ++character)
        everything.insert({character});
    EXPECT_THROW(randomId(engine, 3, everything), std::runtime_error);
}

TEST(Random, TheUpperBoundIsExclusive) {
    std::mt19937 engine;
    // Between 5 and an exclusive 6 there is one possible result; between 6 and 6 there is none.
    EXPECT_EQ(randomInt(engine, 5, 6), 5);
    EXPECT_THROW(randomInt(engine, 6, 6), std::range_error);
}

} // namespace
} // namespace vexo::util
