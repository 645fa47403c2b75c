#pragma once

#include "rules/runtime/text/Strings.h"

#include <cstdint>
#include <string_view>

// Characters and digit texts, ASCII only.

namespace ombrelrules_45_0 {

constexpr bool istGrossbuchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool istBuchstabe(char c) {
    return istGrossbuchstabe(c) || (c >= 'a' && c <= 'z');
}

constexpr bool istAlphanumerisch(char c) {
    return isDigit(c) || istBuchstabe(c);
}

/// Exactly that many digits: no sign, no blank.
constexpr bool isDigits(std::string_view text, std::size_t anzahl) {
    return text.size() == anzahl && isDigits(text);
}

constexpr std::int32_t ziffer(char c) {
    return c - '0';
}

/// The value of up to nine digits.
constexpr std::int32_t zahl(std::string_view ziffern) {
    std::int32_t wert = 0;
    for (const char c : ziffern)
        wert = 10 * wert + ziffer(c);
    return wert;
}

} // namespace ombrelrules_45_0
