/*
 * Makes text fit by measuring it and shrinking the font five per cent a round. In a wrapping box,
 * typeset breaks the text anew each round, since a smaller font moves the breaks; fitOnPaper only
 * checks where a single line ends. Both stop at the smallest size, whether the text fits or not.
 */
#include "host/print/Typesetter.h"

#include "host/api/Utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexo::host::print {

namespace {

constexpr double smallestFont = 3;
constexpr double shrinkFactor = 0.95;

/// The length of the UTF-8 character at the start of a text.
std::size_t firstCharacter(std::string_view text) {
    return std::find_if_not(text.begin() + 1, text.end(), continuesCharacter) - text.begin();
}

/// How much of a text goes on its first line: at least one character.
std::size_t firstLine(std::string_view text, Font font, double width, const PdfDocument& metrics) {
    std::size_t length = 0;
    for (double used = 0; length < text.size();) {
        const auto next = text.substr(length, firstCharacter(text.substr(length)));
        used += metrics.widthOf(next, font);
        if (used > width && length > 0) {
            // The search includes the position of the character that did not fit. With room for
            // three characters, "ab cd" overflows at c, the blank at 2 is found and the line is
            // "ab". A blank at 0 would give an empty line, so the word is split instead.
            const auto blank = text.rfind(' ', length);
            return blank == std::string_view::npos || blank == 0 ? length : blank;
        }
        length += next.size();
    }
    return length;
}

std::vector<std::string> wrap(std::string_view text, Font font, double width, const PdfDocument& metrics) {
    std::vector<std::string> lines;
    do {
        const auto length = firstLine(text, font, width, metrics);
        lines.emplace_back(text.substr(0, length));
        // When only blanks are left the search gives npos, and min keeps the prefix within the
        // text.
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    } while (!text.empty());
    return lines;
}

bool isOnPaper(Point point) {
    return point.x >= 0 && point.x <= pageWidth && point.y >= 0 && point.y <= pageHeight;
}

} // namespace

Paragraph typeset(std::string text, Font font, const TextBox& box, const PdfDocument& metrics) {
    // Compared as signed, the bytes of multi-byte characters could count as control characters.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    for (;; font.size *= shrinkFactor) {
        // The last size can lie just below the limit: 10 shrinks 24 times, to about 2.92. There
        // even a box that does not wrap gets its text wrapped.
        const bool smallest = font.size <= smallestFont;
        Paragraph paragraph{box.wraps || smallest ? wrap(text, font, box.width, metrics) : std::vector{text}, font};
        const bool fits =
            box.wraps ? !box.height || paragraph.height() <= *box.height : metrics.widthOf(text, font) <= box.width;
        if (fits || smallest)
            return paragraph;
    }
}

Font fitOnPaper(std::string_view text, Font font, Point origin, double angle, const PdfDocument& metrics) {
    const double radians = angle * std::numbers::pi / 180;
    const Point direction{std::cos(radians), -std::sin(radians)}; // The paper's y runs downwards.
    for (;; font.size *= shrinkFactor) {
        const double length = metrics.widthOf(text, font);
        if (font.size <= smallestFont || isOnPaper(origin + Point{length * direction.x, length * direction.y}))
            return font;
    }
}

} // namespace vexo::host::print
