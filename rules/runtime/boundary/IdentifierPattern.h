#pragma once

#include "rules/runtime/boundary/Indices.h"
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

/// A field instance with places to be filled in later, which hold `indexFromState`.
struct IdentifierPattern {
    std::string name;
    Indices indices;
    std::int32_t usb = noUsb;

    bool operator==(const IdentifierPattern&) const = default;
};

/// Reads "Feld[2][3,4]", or "Feld[3,4]" with the USB 1. Throws boost::bad_lexical_cast for anything else.
IdentifierPattern parseIdentifierPattern(std::string_view text);
/// Reads patterns that are separated by ';'.
std::vector<IdentifierPattern> parseIdentifierPatterns(std::string_view text);

/// Fills the open places, as far as indices are given. The result has a USB only when the pattern leaves it open and
/// `givenUsb` is not 0.
RtInternalIdentifier resolvePattern(const IdentifierPattern& pattern, std::span<const std::int32_t> givenIndices,
                                    std::int32_t givenUsb);

} // namespace ombrelrules_45_0
