/*
 * Converts between layer specs and separate lists of start and end indices, and fills open layers
 * from an iteration state. Positions in the specs and the state correspond one to one, so specs
 * passed to resolveLayerSpecs must include the USB if the state does.
 */
#include "rules/runtime/data/LayerSpec.h"

#include <stdexcept>

namespace ombrelrules_45_0 {

std::int32_t indexOfOpenLayer(const Indices& stateIndices, std::size_t position) {
    if (position >= stateIndices.size())
        throw std::invalid_argument(
            "given iteration state is insufficient to resolve all iterations in given layer spec");
    return stateIndices[position];
}

std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> layerSpecs, const Indices& stateIndices) {
    for (std::size_t position = 0; position < layerSpecs.size(); ++position) {
        // Both ends take the same index: with a state of [1, 4, 2], an open layer at position 1
        // becomes 4 to 4. Closed layers stay as they are, even beyond the state's last position.
        if (LayerSpec& layer = layerSpecs[position]; layer.isOpen())
            layer.start = layer.end = indexOfOpenLayer(stateIndices, position);
    }
    return layerSpecs;
}

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& layerSpecs) {
    StartEndIndices bounds;
    bounds.startIndices.reserve(layerSpecs.size());
    bounds.endIndices.reserve(layerSpecs.size());
    for (const auto& [start, end] : layerSpecs) {
        bounds.startIndices.push_back(start);
        bounds.endIndices.push_back(end);
    }
    return bounds;
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const Indices& startIndices, const Indices& endIndices) {
    // The loop below reads both lists by the same position.
    if (startIndices.size() != endIndices.size())
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different sizes!");
    std::vector<LayerSpec> layerSpecs;
    layerSpecs.reserve(startIndices.size());
    for (std::size_t position = 0; position < startIndices.size(); ++position)
        layerSpecs.push_back({startIndices[position], endIndices[position]});
    return layerSpecs;
}

} // namespace ombrelrules_45_0
