/*
 * Skips equal blocks of 16 units with memcmp and lets compare() order what is left.
 */
#include "reader/Core/Text/LongTexts.h"

#include <algorithm>
#include <cstring>

namespace tarmeko_7_43 {

int compareLongTexts(std::u16string_view a, std::u16string_view b) {
    constexpr std::size_t stride = 16;
    // memcmp tests for equality alone, as its byte order is not the unit order on little-endian
    // machines. Texts of 40 units that differ at index 35 skip two blocks and compare 8 units.
    while (std::min(a.size(), b.size()) >= stride && std::memcmp(a.data(), b.data(), stride * sizeof(char16_t)) == 0) {
        a.remove_prefix(stride);
        b.remove_prefix(stride);
    }
    return a.compare(b);
}

} // namespace tarmeko_7_43
