#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace tarmeko_7_43 {

/// Orders texts as their little-endian bytes, so by the low byte of a code unit before the high one; a text comes
/// before those that it begins. Some findings come in this order.
struct ByteOrder {
    using is_transparent = void;

    /// Negative, zero or positive.
    static constexpr int compare(std::u16string_view a, std::u16string_view b) {
        const auto [inA, inB] = std::ranges::mismatch(a, b);
        if (inA == a.end() || inB == b.end())
            return (inA != a.end()) - (inB != b.end());
        return std::rotl<std::uint16_t>(*inA, 8) - std::rotl<std::uint16_t>(*inB, 8);
    }

    constexpr bool operator()(std::u16string_view a, std::u16string_view b) const { return compare(a, b) < 0; }
};

} // namespace tarmeko_7_43
