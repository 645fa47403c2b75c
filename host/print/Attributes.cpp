/*
 * Parses the attribute texts of layout elements into numbers, sides, colours, alignments and page
 * decisions. Numeric text goes through `toNumber`, which refuses the template when it can't read
 * the whole text; its callers decide what an absent attribute means. Nothing here keeps state, so
 * the functions may be called in any order.
 */
#include "host/print/Attributes.h"

#include "host/print/PrintTemplate.h"
#include "vexo/print2/FormatFixationExternalClass.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vexo::host::print {

double toNumber(std::string_view text) {
    std::string digits(text);
    std::ranges::replace(digits, ',', '.');
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // `from_chars` ignores the locale and stops at the first character it can't use, so "12mm" is
    // refused, and so is "1.234,5", which has become "1.234.5". Empty text fails as well; "inf"
    // and "nan" do parse and need `isfinite`.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        refuseTemplate('\'' + std::string(text) + "' ist keine Zahl.");
    return number;
}

double numberOf(const XmlElement& element, std::string_view attribute, double otherwise) {
    const auto text = element.attribute(attribute);
    return text.empty() ? otherwise : toNumber(text);
}

Sides sidesOf(const XmlElement& element, std::string_view attribute) {
    constexpr std::size_t sideCount = 4;
    auto texts = print2::PrintUtil_splitStringX(element.attribute(attribute), ';');
    // An absent attribute gives four zeros and "2" gives 2 on each side, while "1;2" is refused.
    if (texts.size() <= 1)
        texts = std::vector(sideCount, texts.empty() ? std::string("0") : texts.front());
    if (texts.size() != sideCount)
        refuseTemplate('\'' + std::string(attribute) + "' braucht eine Zahl oder vier.");
    return {toNumber(texts[0]), toNumber(texts[1]), toNumber(texts[2]), toNumber(texts[3])};
}

bool flagOf(const XmlElement& element, std::string_view attribute) {
    const auto text = element.attribute(attribute);
    return text == "true" || text == "ja" || text == "1";
}

Colour colourOf(const XmlElement& element) {
    constexpr std::string_view grey = "GRAU";
    const auto name = element.attribute("farbe");
    if (name.empty() || name == "SCHWARZ")
        return {};
    if (name == "ROT")
        return {.red = 1};
    if (!name.starts_with(grey))
        refuseTemplate("Die Farbe '" + std::string(name) + "' ist unbekannt.");
    // "GRAU80" gives 0.8 for all three parts. A bare "GRAU" is refused, since its number is empty.
    const auto lightness = std::clamp(static_cast<float>(toNumber(name.substr(grey.size())) / 100), 0.0F, 1.0F);
    return {lightness, lightness, lightness};
}

Point alignmentOf(const XmlElement& element) {
    const auto name = element.attribute("ausrichtung");
    if (name.empty())
        return {};
    // Whatever matches neither end is centred: "LINKS" alone gives 0 across and 0.5 down.
    const double across = name.starts_with("LINKS") ? 0 : name.starts_with("RECHTS") ? 1 : 0.5;
    const double down = name.ends_with("OBEN") ? 0 : name.ends_with("UNTEN") ? 1 : 0.5;
    return {across, down};
}

bool includes(std::string_view pageRange, PagePosition page) {
    if (pageRange.empty())
        return true;
    // An unknown count equals no number, so "L" matches no page until the count is known.
    if (pageRange == "L")
        return page.number == page.count;
    if (pageRange == "leere") // Only printing on both sides leaves pages blank.
        return false;

    const auto number = static_cast<double>(page.number);
    const auto dash = pageRange.find('-');
    const double first = toNumber(pageRange.substr(0, dash));
    if (dash == std::string_view::npos)
        return number == first;
    const auto last = pageRange.substr(dash + 1);
    // "3-" includes page 3 and all later ones; "-3" is refused above for its empty start.
    return number >= first && (last.empty() || number <= toNumber(last));
}

} // namespace vexo::host::print
