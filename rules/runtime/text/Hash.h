#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace ombrelrules_45_0 {

namespace fnv {

inline constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
inline constexpr std::uint64_t prime = 0x100000001b3;

} // namespace fnv

inline constexpr std::uint64_t goldenRatio = 0x9e3779b9;

constexpr std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = fnv::offsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * fnv::prime;
    return hash;
}

/// Hashes the bytes of a number, the least significant first.
constexpr std::uint64_t fnv1a(std::integral auto number) {
    std::uint64_t hash = fnv::offsetBasis;
    for (std::size_t byte = 0; byte < sizeof number; ++byte)
        hash = (hash ^ static_cast<unsigned char>(number >> (8 * byte))) * fnv::prime;
    return hash;
}

constexpr void hashCombine(std::uint64_t& seed, std::uint64_t hash) {
    seed ^= hash + goldenRatio + (seed << 6) + (seed >> 2);
}

/// Together with `std::equal_to<>`, lets a hash container of strings be searched with a view.
struct StringHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace ombrelrules_45_0
