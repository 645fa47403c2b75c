/*
 * Turns the text form of field references into IdentifierPattern values and later into concrete
 * identifiers. Parsing splits at the brackets, while resolvePattern fills the open places from the
 * caller's values in a copy, so one parsed pattern can be resolved many times.
 */
#include "rules/runtime/boundary/IdentifierPattern.h"

#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

constexpr std::int32_t defaultUsb = 1;

std::string withoutClosingBracket(std::string part) {
    if (!part.ends_with(']'))
        throw boost::bad_lexical_cast();
    part.pop_back();
    return part;
}

} // namespace

IdentifierPattern parseIdentifierPattern(std::string_view text) {
    // "Feld[2][3,4]" splits into "Feld", "2]" and "3,4]": the last part holds the indices, and the
    // one after the name holds the USB when both are present.
    const std::vector<std::string> parts = split(text, '[');
    if (parts.size() < 2)
        throw boost::bad_lexical_cast();
    return {.name = parts.front(),
            .indices = parseIndizes(withoutClosingBracket(parts.back())),
            .usb = parts.size() == 2 ? defaultUsb : boost::lexical_cast<std::int32_t>(withoutClosingBracket(parts[1]))};
}

std::vector<IdentifierPattern> parseIdentifierPatterns(std::string_view text) {
    std::vector<IdentifierPattern> patterns;
    for (const std::string& piece : split(text, ';')) {
        // Allows a trailing ';' and an empty text, which gives no patterns.
        if (!piece.empty())
            patterns.push_back(parseIdentifierPattern(piece));
    }
    return patterns;
}

RtInternalIdentifier resolvePattern(const IdentifierPattern& pattern, std::span<const std::int32_t> givenIndices,
                                    std::int32_t givenUsb) {
    Indices indices = pattern.indices;
    // Places match by position: {-1, 2, -1} with {5, 6} given becomes {5, 2, -1}, and the 6 is not
    // used.
    for (std::size_t i = 0; i < std::min(indices.size(), givenIndices.size()); ++i) {
        if (indices[i] == indexFromState)
            indices[i] = givenIndices[i];
    }
    // A fixed USB is not passed on: 1 in the pattern and 3 given yield noUsb.
    const bool takesUsb = pattern.usb == indexFromState && givenUsb != anyIndex;
    return {pattern.name, std::move(indices), takesUsb ? givenUsb : noUsb};
}

} // namespace ombrelrules_45_0
