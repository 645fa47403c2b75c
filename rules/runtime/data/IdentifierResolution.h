#pragma once

#include "rules/runtime/data/RtIdentifierTemplate.h"

#include <optional>
#include <string_view>

namespace ombrelrules_45_0 {

class IIdentifier;
class IMetaDataValidierung;

/// The layer number by which resolveLayerIndex knows the USB.
inline constexpr std::int32_t usbLayer = -1;

/// The instance of a field at the state's own indices. A semantic-index layer stands for the state's key, unless
/// `semanticIndexSpec` names another. Throws std::invalid_argument for a state without indices.
RtInternalIdentifier createRtInternalIdentifier(std::string name, const IterationState& state, std::string column = {},
                                                SemanticIndexSpec semanticIndexSpec = {});

/// The index that the start of a reference's layer stands for at `state`. Layers count from 0.
std::int32_t resolveLayerIndex(const LayerSpec& layerSpec, const IterationState& state, std::int32_t layer);

/// The one instance that a reference names at `state`. Throws std::invalid_argument when a layer is a range.
RtInternalIdentifier toRtInternalIdentifier(const RtIdentifierTemplate& reference, const IterationState& state);
inline RtInternalIdentifier toRtInternalIdentifier(const IterationState& state, const RtIdentifierTemplate& reference) {
    return toRtInternalIdentifier(reference, state);
}

/// The instance of the group around `identifier`, whose path is `path`; nothing at the top level.
std::optional<RtInternalIdentifier> getParentGroupIdentifier(const RtInternalIdentifier& identifier,
                                                             std::string_view path);
/// The same with the path that the meta data give.
std::optional<RtInternalIdentifier> getParentGroupIdentifier(const RtInternalIdentifier& identifier,
                                                             const IMetaDataValidierung& meta);
/// The instances of all groups around `identifier`, the innermost first.
std::vector<RtInternalIdentifier> getEnclosingGroups(const RtInternalIdentifier& identifier,
                                                     const IMetaDataValidierung& meta);

/// A caller's identifier under the field's unique name. Throws std::invalid_argument for an unknown name.
RtInternalIdentifier erzeugeInternenIdentifier(const IIdentifier& external, const IMetaDataValidierung& meta);

} // namespace ombrelrules_45_0
