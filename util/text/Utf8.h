#pragma once

#include <cstddef>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>

// Decoding, encoding and counting the characters of UTF-8 texts. Positions are byte positions.

namespace vexo::util {

inline constexpr std::size_t npos = std::string_view::npos;

/// Whether the text begins with the byte order mark of UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC. Null does not.
bool startsWithByteOrderMark(const char* text);

} // namespace vexo::util

namespace vexo::util::utf8str {

/// What a byte decodes to that begins no acceptable sequence. An encoded U+FFFF is treated alike.
inline constexpr char32_t rejected = 0xFFFF;
inline constexpr char32_t maxCodePoint = 0x10FFFF;
inline constexpr char32_t combiningCircumflex = 0x0302;
inline constexpr char32_t combiningCaron = 0x030C;

/// The character at `position`, which moves past it. A bad sequence gives `rejected` and consumes one byte; at the end
/// of the text the result is `rejected` and the position npos. Two- and three-byte sequences are taken as they decode,
/// overlong forms and surrogates included; a four-byte sequence must be well-formed.
char32_t decodeNext(std::size_t& position, std::string_view text);

/// Appends the bytes of a character up to `maxCodePoint`.
std::string& appendChar(std::string& text, char32_t character);
std::ostream& appendChar(std::ostream& stream, char32_t character);

/// The position behind the character at `position`, or npos at the end of the text. Two- and three-byte sequences are
/// judged by their first byte alone, so the result can lie beyond the end of a truncated text.
std::size_t nextCharPos(std::size_t position, std::string_view text);

/// The start of the character before `position`, or npos when there is none. npos stands for the end of the text.
std::size_t prevCharPos(std::size_t position, std::string_view text);

/// The number of characters; the number of bytes when the text holds a rejected sequence.
std::size_t length(std::string_view text);

inline std::size_t charCount(std::string_view text) {
    return length(text);
}

/// Whether every lead byte has its continuation bytes and no other byte above 0x7F occurs. `errorPosition` receives the
/// last byte that was looked at, also on success; npos for the empty text.
bool isValid(std::string_view text, std::size_t* errorPosition = nullptr);

constexpr bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool isAsciiLetter(char32_t character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

constexpr bool isAsciiLetterOrDigit(char32_t character) {
    return isAsciiLetter(character) || isDigit(character);
}

/// A decoded character and the bytes [begin, end) that it came from.
struct Character {
    char32_t value = rejected;
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The characters of a text from a position on, as `decodeNext` delivers them: `for (Character c : Characters(text))`.
/// The text must outlive the range.
class Characters {
public:
    explicit Characters(std::string_view text, std::size_t start = 0) : m_text(text), m_current{.end = start} {
        ++*this;
    }

    Characters begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    const Character& operator*() const { return m_current; }
    bool operator==(std::default_sentinel_t) const { return m_current.begin >= m_text.size(); }

    Characters& operator++() {
        m_current.begin = m_current.end;
        m_current.value = decodeNext(m_current.end, m_text);
        return *this;
    }

private:
    std::string_view m_text;
    Character m_current;
};

/// All characters of a text, one `rejected` for each bad byte.
std::u32string decode(std::string_view text);

/// The UTF-8 text of characters up to `maxCodePoint`.
std::string encode(std::u32string_view characters);

} // namespace vexo::util::utf8str
