/*
 * Converts names between narrow and wide form under one shared rule, isAllowed(), and parses
 * decimal numbers. toWide() and VytString both go through widen(), which stops at the first
 * refused character; toCString() checks the wide text directly. Their failures come from
 * illegalElement(), which writes the message to standard error before the caller throws the
 * result. A failed number is thrown without that echo.
 */
#include "reader/Core/Text/StringConverter.h"

#include "reader/Core/Text/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace tarmeko_7_43 {
namespace {

bool isPrintableAscii(char16_t c) {
    return c >= u' ' && c <= u'~';
}

bool isAllowed(char16_t c) {
    const auto isOneOf = [c](std::u16string_view set) { return set.find(c) != set.npos; };
    // The two lists work in opposite ways: printable ASCII is allowed unless listed, and anything
    // else is refused unless listed.
    return isPrintableAscii(c) ? !isOneOf(u"!$\\^`") : isOneOf(u"ÄÖÜßäöü");
}

/// The character that UTF-8 writes as C3 and this byte, or 0 when there is none.
char16_t upperLatin1(unsigned char secondByte) {
    // A continuation byte has the form 10xxxxxx, and setting 0x40 gives the character's code: for
    // C3 A4, 0xA4 | 0x40 = 0xE4, which is ä. Any other byte yields 0, which isAllowed() refuses.
    return (secondByte & 0xC0) == 0x80 ? secondByte | 0x40 : 0;
}

/// Appends the text's characters up to the first that is not allowed, and says whether it came to the end.
bool widen(std::string_view text, std::u16string& wide) {
    constexpr char16_t upperLatin1Lead = 0xC3;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a byte from 0x80 up could be negative as a char and widen to a unit
        // such as 0xFFC3.
        char16_t c = static_cast<unsigned char>(text[i]);
        // A C3 at the very end has no second byte and is skipped like other bytes beyond ASCII.
        if (c == upperLatin1Lead && i + 1 < text.size())
            c = upperLatin1(text[++i]);
        else if (!isPrintableAscii(c))
            continue;
        // On failure wide.size() is the number of characters kept so far, which the callers report
        // as the position.
        if (!isAllowed(c))
            return false;
        wide += c;
    }
    return true;
}

std::runtime_error illegalElement(std::string_view target, std::string_view what, std::string_view where,
                                  std::size_t position, std::string_view text) {
    return (RuntimeError(target) << "-Konvertierung " << what << " / " << where << " / Illegales Element an Position "
                                 << position << " der uebergebenen Zeichenkette: " << text)
        .toException(RuntimeError::Echo::toStandardError);
}

template <typename Integer>
Integer parseDigits(std::string_view text, std::string_view errorText) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, as in "12a"; empty or overflowing input sets `error`.
    // The signed type needs the test for a minus, because from_chars would accept "-5" there.
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-'))
        throw runtimeError(errorText, ": '", text, "'");
    return value;
}

} // namespace

std::u16string StringConverter::toWide(std::string_view text, std::string_view sourceFile, int sourceLine) {
    std::u16string wide;
    if (!widen(text, wide))
        throw illegalElement("XercesString", sourceFile, "Zeile " + std::to_string(sourceLine), wide.size(), text);
    return wide;
}

std::uint64_t StringConverter::parseUnsigned(std::string_view text, std::string_view errorText) {
    return parseDigits<std::uint64_t>(text, errorText);
}

std::int64_t StringConverter::parseSigned(std::string_view text, std::string_view errorText) {
    return parseDigits<std::int64_t>(text, errorText);
}

std::string toCString(std::u16string_view text, std::string_view what, std::string_view where) {
    // Nothing is skipped here: a tab, which toWide() drops, counts as illegal.
    if (const auto illegal = std::ranges::find_if_not(text, isAllowed); illegal != text.end())
        throw illegalElement("C-String", what, where, illegal - text.begin(), toUtf8(text));
    return toUtf8(text);
}

VytString::VytString(std::string_view text, std::string_view context) : m_narrow(text) {
    if (widen(text, m_wide))
        return;
    // Puts the context on a line of its own; illegalElement() then writes its message as well.
    std::cerr << context << " / VytString(" << text
              << "): Uebergebene Zeichenkette enthaelt illegales Element an Position " << m_wide.size() << ".\n";
    throw illegalElement("XercesString", "i_content", "VytString() / " + std::string(context), m_wide.size(), text);
}

} // namespace tarmeko_7_43
