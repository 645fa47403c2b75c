#pragma once

#include "host/print/PdfDocument.h"

#include <optional>

namespace vexo::host::print {

/// Lines of text that fit a box.
struct Paragraph {
    std::vector<std::string> lines;
    Font font;

    double lineHeight() const { return font.size * millimetresPerPoint * 1.15; }
    double height() const { return static_cast<double>(lines.size()) * lineHeight(); }
    /// From the top of a line.
    double baseline() const { return font.size * millimetresPerPoint * 0.9; }
};

struct TextBox {
    double width = pageWidth;
    std::optional<double> height;
    bool wraps = false;
};

/// Breaks a text at blanks, and inside a word that is longer than a line, if the box wraps. Nothing is cut off: a text
/// that does not fit is set in a smaller font.
Paragraph typeset(std::string text, Font font, const TextBox& box, const PdfDocument& metrics);

/// The font of a line that is placed freely and may be turned: smaller, if need be, so that the line ends on the paper.
Font fitOnPaper(std::string_view text, Font font, Point origin, double angle, const PdfDocument& metrics);

} // namespace vexo::host::print
