#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <compare>
#include <vector>

namespace ombrelrules_45_0 {

/// What a field reference means on one layer: one index, a range with both ends, or the iteration state's index.
struct LayerSpec {
    std::int32_t start = 0;
    std::int32_t end = 0;

    bool isRange() const { return start != end; }
    bool isOpen() const { return start == indexFromState; }

    auto operator<=>(const LayerSpec&) const = default;
};

struct StartEndIndices {
    Indices startIndices;
    Indices endIndices;
};

/// The state's index at `position`. Throws std::invalid_argument when the state does not reach that far.
std::int32_t indexOfOpenLayer(const Indices& stateIndices, std::size_t position);

/// Fixes every open layer to the state's index at the same position; see indexOfOpenLayer.
std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> layerSpecs, const Indices& stateIndices);

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& layerSpecs);

/// Throws std::invalid_argument when the two vectors differ in length.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const Indices& startIndices, const Indices& endIndices);

} // namespace ombrelrules_45_0
