#pragma once

#include <iterator>
#include <string>

namespace tarmeko_7_43 {

/// Lists names for a finding, which adds the outer quotes: A', 'B' und 'C
std::u16string enumerateNames(const auto& names) {
    std::u16string text;
    std::size_t count = 0;
    for (const auto& name : names) {
        if (++count > 1)
            text += count < std::size(names) ? u"', '" : u"' und '";
        text += name;
    }
    return text;
}

} // namespace tarmeko_7_43
