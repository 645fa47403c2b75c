/*
 * Reads and writes numbers as decimal text and adjusts their decimal places. Padding and
 * shortening work on the characters alone, so they never round or drop a digit other than zero.
 */
#include "rules/runtime/transfer/Zahltext.h"

#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {
namespace {

std::size_t findeTrenner(std::string_view text) {
    return text.find(contains(text, '.') ? '.' : ',');
}

} // namespace

RationalNumber leseZahl(std::string_view text, char trenner) {
    return RationalNumber(replaceChar(text, trenner, '.'));
}

std::string schreibeZahl(const RationalNumber& zahl, std::size_t stellen) {
    const auto kommastellen = static_cast<std::int32_t>(stellen);
    // Rounding can itself make the number too long, so the rounded one is tested before anything
    // is written.
    if (zahl.runde(kommastellen, Rundungsmodus::kaufmaennisch).istUngueltig())
        throw std::runtime_error("Die Zahl ist zu gross, um dargestellt zu werden.");
    return zahl.toString(kommastellen, Rundungsmodus::kaufmaennisch);
}

std::string fuelleNachkommastellen(std::string text, std::size_t stellen, char trenner) {
    const std::size_t position = findeTrenner(text);
    if (position == std::string::npos)
        return stellen == 0 ? text : text + trenner + std::string(stellen, '0');
    // "12,5" with 3 places grows to 2 + 1 + 3 = 6 characters, "12,500". Longer texts stay as they
    // are.
    if (const std::size_t laenge = position + 1 + stellen; text.size() < laenge)
        text.resize(laenge, '0');
    return text;
}

std::string kuerzeNachkommastellen(std::string text, std::size_t stellen) {
    const std::size_t position = findeTrenner(text);
    if (position == std::string::npos)
        return text;
    // "12,500" with 1 place stops at "12,5". With 0 places "3,00" shrinks to "3,", and the bare
    // separator goes next.
    while (text.size() > position + 1 + stellen && text.back() == '0')
        text.pop_back();
    if (text.size() == position + 1)
        text.pop_back();
    return text;
}

} // namespace ombrelrules_45_0
