/*
 * Both directions run through one template that decodes one code point at a time and encodes it
 * anew, putting U+FFFD where decoding fails.
 */
#include "reader/Core/Text/Unicode.h"

#include <boost/locale/utf.hpp>

#include <iterator>

namespace tarmeko_7_43 {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point replacementCharacter = 0xFFFD;

template <typename To, typename From>
std::basic_string<To> recode(std::basic_string_view<From> text) {
    std::basic_string<To> result;
    // Only a first guess: one UTF-16 unit can become up to three bytes, and then the string grows.
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        utf::code_point character = utf::utf_traits<From>::decode(next, text.end());
        // Each fault costs one unit: the bytes C3 41 give U+FFFD and then "A".
        if (character == utf::illegal || character == utf::incomplete) {
            character = replacementCharacter;
            next = start + 1; // The decoder has also eaten the sound unit that gave the fault away.
        }
        utf::utf_traits<To>::encode(character, std::back_inserter(result));
    }
    return result;
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    return recode<char>(text);
}

std::u16string toUtf16(std::string_view text) {
    return recode<char16_t>(text);
}

} // namespace tarmeko_7_43
