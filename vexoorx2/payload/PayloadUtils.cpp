/*
 * Supplies short random ids and the envelope namespace, and measures or filters payload text.
 */
#include "vexoorx2/payload/PayloadUtils.h"

#include "config/BuildSettings.h"
#include "util/random/Random.h"
#include "util/text/Utf8.h"

#include <algorithm>

namespace vexo::orx2 {
namespace {

bool isBase64(char c) {
    return util::utf8str::isAsciiLetterOrDigit(c) || c == '+' || c == '/';
}

} // namespace

std::string erzeugeKurzId(const std::set<std::string>& excluded) {
    constexpr std::size_t length = 3;
    auto engine = util::createRandomEngine();
    return util::randomId(engine, length, excluded);
}

std::uint64_t berechneBase64Laenge(std::string_view base64) {
    // Padding and line breaks are not counted, so they do not inflate the size: "TWE=" has three
    // characters that count, and 3 * 3 / 4 gives 2 bytes.
    return static_cast<std::uint64_t>(std::ranges::count_if(base64, isBase64)) * 3 / 4;
}

std::string_view getEnvelopeNamespace() {
    return build::envelopeNamespace;
}

std::string digitsOnly(std::string text) {
    // Works on its own copy, so the caller's text stays as it is: "12/345" gives "12345".
    std::erase_if(text, [](char c) { return !util::utf8str::isDigit(c); });
    return text;
}

} // namespace vexo::orx2
