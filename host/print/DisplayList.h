#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vexo::host::print {

// All lengths are millimetres from the top left corner of an A4 page, but for font sizes, which are points.
inline constexpr double pageWidth = 210;
inline constexpr double pageHeight = 297;
inline constexpr double millimetresPerPoint = 25.4 / 72;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

/// Each from 0 to 1.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct Font {
    double size = 10;
    bool bold = false;
};

/// One line of text in Helvetica.
struct Text {
    Point origin;     ///< Where its baseline begins.
    std::string text; ///< UTF-8
    Font font;
    Colour colour;
    double angle = 0; ///< Degrees, anticlockwise.
};

struct Line {
    Point from;
    Point to;
    double thickness = 0.2;
    Colour colour;
};

/// What a page shows; later marks lie on top of earlier ones.
using Page = std::vector<std::variant<Text, Line>>;
using DisplayList = std::vector<Page>;

} // namespace vexo::host::print
