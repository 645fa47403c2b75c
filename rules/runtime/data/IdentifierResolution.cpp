/*
 * Turns field references, iteration states and callers' identifiers into identifiers of single
 * instances, and climbs from an instance to the groups around it. Iteration states carry the USB
 * at position 0, whereas an identifier keeps it apart from its indices, so the functions shift by
 * one position between the two. A semantic-index layer becomes a placeholder among the indices,
 * with its key held in a separate spec. The climb works on paths: each step cuts one path segment,
 * and the result serves as the start of the next step.
 */
#include "rules/runtime/data/IdentifierResolution.h"

#include "rules/runtime/boundary/IIdentifier.h"
#include "rules/runtime/data/SubVector.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {

RtInternalIdentifier createRtInternalIdentifier(std::string name, const IterationState& state, std::string column,
                                                SemanticIndexSpec semanticIndexSpec) {
    Indices indices;
    // Position 0 is the USB, which is passed on separately below: a state of [1, 4, 2] gives the
    // indices [4, 2] and the USB 1.
    copySubVector(state.getIndices(), 1, state.getIndices().size(), indices);
    if (const auto layer = std::ranges::find(indices, semanticLayer); layer != indices.end()) {
        *layer = semanticPlaceholder;
        // The state's key is only a fallback: a spec that the caller passed is kept.
        if (semanticIndexSpec.isNone())
            semanticIndexSpec = SemanticIndexSpec(state.getSemanticIndex());
    }
    return {std::move(name), std::move(indices), state.getIndex(0), std::move(column), std::move(semanticIndexSpec)};
}

std::int32_t resolveLayerIndex(const LayerSpec& layerSpec, const IterationState& state, std::int32_t layer) {
    // Adding 1 skips the USB in the state, so layer 0 reads position 1, and usbLayer, being -1,
    // reads position 0.
    if (layerSpec.isOpen())
        return indexOfOpenLayer(state.getIndices(), layer + 1);
    return layerSpec.start == semanticLayer ? semanticPlaceholder : layerSpec.start;
}

RtInternalIdentifier toRtInternalIdentifier(const RtIdentifierTemplate& reference, const IterationState& state) {
    if (reference.hasRangeLayer())
        throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");

    const IterationState& base = reference.getBaseState(state);
    Indices indices;
    for (std::int32_t layer = 0; const LayerSpec& layerSpec : reference.getLayerSpecs())
        indices.push_back(resolveLayerIndex(layerSpec, base, layer++));

    // The key template is resolved against `state` itself, while the indices and the fallback key
    // below come from the reference's base state.
    SemanticIndexSpec spec = reference.getSemanticIndexTemplate().toSemanticIndexSpec(state);
    if (spec.isNone() && std::ranges::count(indices, semanticPlaceholder) > 0)
        spec = SemanticIndexSpec(base.getSemanticIndex());
    return {reference.getName(), std::move(indices), resolveLayerIndex(reference.getUsb(), base, usbLayer),
            reference.getColumn(), std::move(spec)};
}

std::optional<RtInternalIdentifier> getParentGroupIdentifier(const RtInternalIdentifier& identifier,
                                                             std::string_view path) {
    // The path is expected to begin with a slash: "/A/B" yields "/A", and "/A" yields an empty
    // parent, which ends the climb.
    const std::string_view parentPath = path.substr(0, path.rfind('/'));
    if (parentPath.empty())
        return std::nullopt;
    Indices indices = identifier.getIndices();
    // One index stays in place however far the climb goes: [2, 3] becomes [2], and [2] remains
    // [2].
    if (indices.size() > 1)
        indices.pop_back();
    return RtInternalIdentifier(std::string(parentPath), std::move(indices), identifier.getUsb());
}

std::optional<RtInternalIdentifier> getParentGroupIdentifier(const RtInternalIdentifier& identifier,
                                                             const IMetaDataValidierung& meta) {
    return getParentGroupIdentifier(identifier, meta.getPfadName(identifier.getName()));
}

std::vector<RtInternalIdentifier> getEnclosingGroups(const RtInternalIdentifier& identifier,
                                                     const IMetaDataValidierung& meta) {
    std::vector<RtInternalIdentifier> groups;
    // The previous group's name is itself a path, and the meta data are asked for its path name in
    // turn.
    for (auto group = getParentGroupIdentifier(identifier, meta); group;
         group = getParentGroupIdentifier(groups.back(), meta))
        groups.push_back(*group); // NOLINT(bugprone-unchecked-optional-access): the loop's condition tests it.
    return groups;
}

RtInternalIdentifier erzeugeInternenIdentifier(const IIdentifier& external, const IMetaDataValidierung& meta) {
    return {meta.getUniqueName(external.getName()), external.getIndizes(), external.getUsb()};
}

} // namespace ombrelrules_45_0
