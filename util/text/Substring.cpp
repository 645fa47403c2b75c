/*
 * Cuts, pads and reverses UTF-8 texts by decoding them to code points, working on those and
 * encoding the result. Cutting at the right end needs the total number of characters, so those
 * operations decode the whole text, while left stops once it has enough. The take operations
 * combine a pair of the plain ones.
 */
#include "util/text/Substring.h"

#include "util/text/Utf8.h"

#include <utility>

namespace vexo::util::utf8str {
namespace {

std::string padding(std::string_view text, std::size_t width, char32_t fill) {
    // A text with a rejected sequence is measured in bytes here, so it gets less filling. The
    // comparison keeps width - count from wrapping around.
    const std::size_t count = length(text);
    return count < width ? encode(std::u32string(width - count, fill)) : std::string();
}

} // namespace

std::string left(std::string_view text, std::size_t count) {
    std::string result;
    for (std::size_t position = 0; count > 0 && position < text.size(); --count)
        appendChar(result, decodeNext(position, text));
    return result;
}

std::string right(std::string_view text, std::size_t count) {
    const std::u32string characters = decode(text);
    return characters.size() <= count ? std::string(text) : encode(characters.substr(characters.size() - count));
}

std::string skip(std::string_view text, std::size_t count) {
    return encode(decode(text).erase(0, count));
}

std::string dropRight(std::string_view text, std::size_t count) {
    const std::u32string characters = decode(text);
    return characters.size() <= count ? std::string() : encode(characters.substr(0, characters.size() - count));
}

std::string takeLeft(std::string& text, std::size_t count) {
    // skip reads the full text before exchange overwrites it, and the old text that exchange
    // returns lives until left is done.
    return left(std::exchange(text, skip(text, count)), count);
}

std::string takeRight(std::string& text, std::size_t count) {
    return right(std::exchange(text, dropRight(text, count)), count);
}

std::string padLeft(std::string_view text, std::size_t width, char32_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char32_t fill) {
    return std::string(text) + padding(text, width, fill);
}

std::string reverse(std::string_view text) {
    const std::u32string characters = decode(text);
    std::string result;
    std::size_t end = characters.size();
    // Marks are held back until their base is reached: a, c, U+030C, b gives b, then c with its
    // caron, then a. A mark at the very start has no base and is put out all the same.
    for (std::size_t begin = end; begin-- > 0;) {
        const bool isMark = characters[begin] == combiningCircumflex || characters[begin] == combiningCaron;
        if (!isMark || begin == 0) {
            result += encode(std::u32string_view(characters).substr(begin, end - begin));
            end = begin;
        }
    }
    return result;
}

} // namespace vexo::util::utf8str
