#pragma once

#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// A text of Xerces as a view; its null pointer is the empty text.
constexpr std::u16string_view toView(const char16_t* text) {
    return text ? std::u16string_view(text) : std::u16string_view(u"");
}

/// These conversions never fail: what is malformed becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);

/// Null gives the empty text.
inline std::string toUtf8(const char16_t* text) {
    return toUtf8(toView(text));
}

} // namespace tarmeko_7_43
