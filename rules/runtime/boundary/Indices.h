#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

/// One repetition index for each layer, the outermost first. Repetitions and USB numbers count from 1.
using Indices = std::vector<std::int32_t>;

/// In a pattern or a filter: any index.
inline constexpr std::int32_t anyIndex = 0;
/// To be taken from the iteration state, or from the caller.
inline constexpr std::int32_t indexFromState = -1;
/// As a USB number: the field has none.
inline constexpr std::int32_t noUsb = -2;
/// In a resolved identifier: its `SemanticIndexSpec` says which repetition is meant.
inline constexpr std::int32_t semanticPlaceholder = -4;
/// No repetition has the wanted key, so the identifier addresses no value.
inline constexpr std::int32_t noRepetitionFound = -5;
/// In a layer specification or an iteration state: this layer is chosen by a key.
inline constexpr std::int32_t semanticLayer = -6;
/// In a field that a rule refers to: every repetition that there is.
inline constexpr std::int32_t openRepetition = -7;
/// In the bounds of a local mandatory field: not set.
inline constexpr std::int32_t unsetIndex = -9;

/// Reads "3,1,4". Throws boost::bad_lexical_cast for a piece that is no 32-bit number.
Indices parseIndizes(std::string_view text);

struct IndexVectorHash {
    using is_transparent = void;

    std::size_t operator()(std::span<const std::int32_t> indices) const;
};

} // namespace ombrelrules_45_0
