/*
 * Decodes XML references in one pass from left to right, taking a piece off the front of the input
 * in each round. A piece is either a reference, which is resolved to one character, or a literal
 * stretch, which is copied. Decoded characters go straight to the output and are not looked at
 * again, so "&amp;lt;" becomes "&lt;".
 */
#include "util/xml/Entities.h"

#include "util/text/Case.h"
#include "util/text/Utf8.h"
#include "util/xml/XmlResultSet.h"

#include <charconv>

namespace vexo::util::xml {
namespace {

struct Entity {
    std::string_view name;
    char32_t character;
};

constexpr Entity predefinedEntities[] = {{"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};

struct Section {
    std::string_view opening;
    std::string_view closing;
};

/// In these, an ampersand is just a character.
constexpr Section literalSections[] = {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}};

std::optional<char32_t> resolveNumber(std::string_view digits, int base) {
    if (digits.empty())
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // The whole text must be digits of the base, so "12a" fails although 12 could be read. For
    // "#x41" the digits "41" in base 16 give 65, the letter A.
    if (error != std::errc() || stop != end || value > utf8str::maxCodePoint)
        return std::nullopt;
    return value;
}

/// `reference` is what stands between the "&" and the ";".
std::optional<char32_t> resolve(std::string_view reference) {
    // An upper-case "#X41" falls to the decimal branch, where the X is no digit, and stays
    // unresolved.
    if (reference.starts_with("#x"))
        return resolveNumber(reference.substr(2), 16);
    if (reference.starts_with('#'))
        return resolveNumber(reference.substr(1), 10);
    const std::string name = utf8str::toLower(reference);
    for (const Entity& entity : predefinedEntities) {
        if (entity.name == name)
            return entity.character;
    }
    return std::nullopt;
}

/// How much of a text that does not begin with a reference can be copied before it needs another look.
std::size_t literalLength(std::string_view text) {
    for (const auto& [opening, closing] : literalSections) {
        // Stops before the closing mark, which the next round copies as plain text. The search
        // starts behind the opening so that "<!-->" does not close itself; an unclosed section
        // runs to the end.
        if (text.starts_with(opening))
            return std::min(text.find(closing, opening.size()), text.size());
    }
    // Searching from 1 guarantees progress: a "<" at the front would otherwise give length 0 and
    // an endless loop.
    return std::min(text.find_first_of("&<", 1), text.size());
}

} // namespace

std::string decodeXmlEntities(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    while (!raw.empty()) {
        if (raw.starts_with('&')) {
            const std::size_t semicolon = raw.find(';');
            const auto character = semicolon == npos ? std::nullopt : resolve(raw.substr(1, semicolon - 1));
            if (!character)
                return {};
            utf8str::appendChar(text, *character);
            raw.remove_prefix(semicolon + 1);
        } else {
            const std::size_t length = literalLength(raw);
            text += raw.substr(0, length);
            raw.remove_prefix(length);
        }
    }
    return text;
}

} // namespace vexo::util::xml
