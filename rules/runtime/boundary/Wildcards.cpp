/*
 * Handles identifiers in which anyIndex stands in for a USB or an index. One path fills the
 * wildcards of a pattern from a concrete identifier, the other only answers whether a pattern
 * covers an identifier. Both compare single numbers through admits.
 */
#include "rules/runtime/boundary/Wildcards.h"

namespace ombrelrules_45_0 {
namespace {

// One-sided: a wildcard in index does not match a fixed pattern.
bool admits(std::int32_t pattern, std::int32_t index) {
    return pattern == anyIndex || pattern == index;
}

/// False when both are fixed and differ.
bool narrow(std::int32_t& pattern, std::int32_t concrete) {
    if (pattern == anyIndex)
        pattern = concrete;
    // The swapped arguments let a wildcard on the concrete side pass as well: pattern 2 against
    // anyIndex stays 2 and succeeds, 2 against 3 fails.
    return admits(concrete, pattern);
}

} // namespace

std::optional<RtInternalIdentifier> completeFromIdentifier(const RtInternalIdentifier& pattern,
                                                           const RtInternalIdentifier& concrete) {
    std::int32_t usb = pattern.getUsb();
    Indices indices = pattern.getIndices();
    // The size check keeps the access by layer below in range.
    if (concrete.getIndices().size() < indices.size() || !narrow(usb, concrete.getUsb()))
        return std::nullopt;
    for (std::size_t layer = 0; layer < indices.size(); ++layer) {
        if (!narrow(indices[layer], concrete.getIndices()[layer]))
            return std::nullopt;
    }
    return RtInternalIdentifier(pattern.getName(), std::move(indices), usb, pattern.getColumn(),
                                pattern.getSemanticIndexSpec());
}

bool matchesPattern(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    // The empty list of maximum indices switches the rule for single layers off.
    return matchesPatternWithSingleLayers(pattern, identifier, {});
}

bool matchesPatternWithSingleLayers(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                                    std::span<const std::int32_t> maxIndices) {
    const Indices& wanted = pattern.getIndizes();
    const Indices& given = identifier.getIndices();
    if (!admits(pattern.getUsb(), identifier.getUsb()) || wanted.size() != given.size() ||
        pattern.getName() != identifier.getName())
        return false;
    for (std::size_t layer = 0; layer < wanted.size(); ++layer) {
        // With a maximum of 1, an open given index counts as 1, so a wanted 1 matches and a wanted
        // 2 does not. Layers past the end of maxIndices are compared as they are.
        const bool onlyRepetition = given[layer] == anyIndex && layer < maxIndices.size() && maxIndices[layer] == 1;
        if (!admits(wanted[layer], onlyRepetition ? 1 : given[layer]))
            return false;
    }
    return true;
}

} // namespace ombrelrules_45_0
