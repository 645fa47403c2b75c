/*
 * Holds a `decimals` or `precision` value as a state plus a number that counts in the finite state
 * alone. `parse` and `setValue` set the state; the getters check it and throw rather than return a
 * meaningless number.
 */
#include "reader/Core/Instance/XbrlDecimals.h"

#include "reader/Core/Text/RuntimeError.h"

#include <xercesc/util/NumberFormatException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <charconv>
#include <utility>

namespace tarmeko_7_43 {
namespace {

std::runtime_error invalidAccess() {
    return runtimeError(R"(Ungueltiger Abruf einer "decimals"- oder "precision"-Information.)");
}

/// Of a text of digits and signs. Xerces refuses one beyond 64 bits, but cuts one beyond 32 bits down without a word.
std::int32_t parseInt32(std::u16string_view text) {
    // Comes first because it also refuses misplaced signs, such as "5-3", which `from_chars` would
    // read as 5.
    const int value = xercesc::XMLString::parseInt(std::u16string(text).c_str());
    std::string digits;
    // `from_chars` knows no plus sign, so a leading one is dropped.
    for (const char16_t character : text.substr(text.starts_with(u'+') ? 1 : 0))
        digits += static_cast<char>(character);
    std::int64_t written = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), written);
    // For example, 4294967298 is 2^32 + 2 and could be cut down to 2; the 64-bit reading exposes
    // it.
    if (!std::in_range<std::int32_t>(written))
        throw xercesc::NumberFormatException(__FILE__, __LINE__, xercesc::XMLExcepts::Str_ConvertOverflow);
    return value;
}

} // namespace

// A text that is refused leaves the earlier state untouched, since both assignments come after the
// checks.
void XbrlDecimals::parse(std::u16string_view text) {
    if (text == u"INF")
        m_state = State::infinite;
    else if (text.find_first_not_of(u"0123456789+-") == text.npos)
        setValue(parseInt32(text));
    else
        throw runtimeError("Nicht numerischer Wert '", text, R"( fuer "decimals"- oder "precision"-Attribut.)");
}

void XbrlDecimals::setValue(std::int32_t value) {
    m_state = State::finite;
    m_value = value;
}

bool XbrlDecimals::isINF() const {
    if (!isSet())
        throw invalidAccess();
    return m_state == State::infinite;
}

std::int32_t XbrlDecimals::getValue() const {
    // `isINF` throws for an absent value, so this one test covers both cases.
    if (isINF())
        throw invalidAccess();
    return m_value;
}

} // namespace tarmeko_7_43
