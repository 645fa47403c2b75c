#pragma once

#include "host/api/XmlElement.h"
#include "host/print/DisplayList.h"

#include <array>
#include <optional>

namespace vexo::host::print {

// The values of a layout element's attributes. A malformed one throws `PrintException`.

/// With a decimal point or a decimal comma.
double toNumber(std::string_view text);
double numberOf(const XmlElement& element, std::string_view attribute, double otherwise = 0);

/// Left, right, top and bottom; a single number stands for all four.
struct Sides {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};
Sides sidesOf(const XmlElement& element, std::string_view attribute);

bool flagOf(const XmlElement& element, std::string_view attribute);

Colour colourOf(const XmlElement& element);

/// How much of the spare room lies to the left of a text, and how much above it: 0, a half or 1.
Point alignmentOf(const XmlElement& element);

struct PagePosition {
    std::size_t number = 1;
    std::optional<std::size_t> count; ///< Unknown while the fields are laid out.
};

/// Whether a `druckbereich` includes the page. The empty one includes all.
bool includes(std::string_view pageRange, PagePosition page);

} // namespace vexo::host::print
