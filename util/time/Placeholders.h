#pragma once

#include "util/number/Conversions.h"
#include "util/number/NumberText.h"
#include "util/text/Edit.h"

#include <initializer_list>

// What the `format` operations of dates and times have in common.

namespace vexo::util::detail {

struct Placeholder {
    std::string_view name;
    std::string value;
};

inline std::string fillPlaceholders(std::string_view pattern, std::initializer_list<Placeholder> placeholders) {
    std::string text(pattern);
    for (const auto& [name, value] : placeholders)
        text = replaceAll(text, name, value);
    return text;
}

inline std::string padded(std::int32_t value, std::size_t width = 2) {
    return padInteger(toString(value), width);
}

} // namespace vexo::util::detail
