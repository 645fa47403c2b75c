#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <cstdint>
#include <optional>
#include <span>

namespace ombrelrules_45_0 {

// In a pattern, `anyIndex` stands for every USB or index.

/// The pattern with its wildcards taken from `concrete`, whose name and further indices do not matter.
/// Nothing when the two contradict each other or `concrete` has too few indices.
std::optional<RtInternalIdentifier> completeFromIdentifier(const RtInternalIdentifier& pattern,
                                                           const RtInternalIdentifier& concrete);

bool matchesPattern(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier);

/// Like `matchesPattern`, but a layer that can hold only one repetition accepts the index 0 as that one.
/// `maxIndices` are those of the pattern's field, from `IMetaDataValidierung::getMaxIndicesFeld`.
bool matchesPatternWithSingleLayers(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                                    std::span<const std::int32_t> maxIndices);

} // namespace ombrelrules_45_0
