#pragma once

#include "rules/runtime/data/IterationState.h"
#include "rules/runtime/data/LayerSpec.h"

#include <optional>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

class FeldWerte;
class IndexPrefixRegister;
class IterationStateGenerator;
class RtIdentifierTemplate;
class RtInternalIdentifier;

/// A box of index combinations: for each position, the USB first, the first and the last index to visit.
///
/// A position that starts at `semanticLayer` runs over keys instead of numbers. The data index, the source of keys
/// and the filter are borrowed, and must outlive the interval and its generators.
class IterationInterval {
public:
    /// No layer is a wildcard when the data index is asked.
    static constexpr std::int32_t noCheckedLayer = -1;

    IterationInterval(Indices start, Indices end);
    /// Skips the combinations that `dataIndex` does not know; on `checkedLayer` any index matches.
    IterationInterval(Indices start, Indices end, const IndexPrefixRegister* dataIndex, std::int32_t checkedLayer);
    /// Visits what `optionValue` accepts, if it is not null. The filter sees `contextState` as the context.
    IterationInterval(Indices start, Indices end, const ICombinationFilter* optionValue,
                      const IterationState& contextState);
    /// The semantic-index layer runs over the keys that `semanticValueSource` holds for the groups `groupPaths`.
    IterationInterval(Indices start, Indices end, std::vector<std::string> groupPaths,
                      const FeldWerte* semanticValueSource);
    IterationInterval(Indices start, Indices end, const IndexPrefixRegister* dataIndex,
                      std::vector<std::string> groupPaths, const FeldWerte* semanticValueSource);

    /// What a reference or an identifier covers at `state`. Throws std::invalid_argument when the state has no index
    /// for an open layer.
    static IterationInterval fromTemplate(const RtIdentifierTemplate& reference, const IterationState& state);
    static IterationInterval fromIdentifier(const RtInternalIdentifier& identifier, const IterationState& state);
    /// The layers must not be open.
    static IterationInterval fromLayerSpecs(const std::vector<LayerSpec>& layerSpecs,
                                            const ICombinationFilter* optionValue, const IterationState& state);

    /// The number of positions, that of the USB included.
    std::size_t getLayerCount() const { return m_start.size(); }
    LayerSpec getLayer(std::size_t position) const { return {m_start.at(position), m_end.at(position)}; }
    std::int32_t getUsbStart() const { return m_start.at(0); }
    std::int32_t getUsbEnd() const { return m_end.at(0); }
    std::int32_t getCheckedLayer() const { return m_checkedLayer; }
    /// The size of the box, whatever data and filter leave of it. It saturates.
    std::int64_t getCombinationCount() const;

    void setStart(std::size_t position, std::int32_t value) { m_start.at(position) = value; }
    void setEnd(std::size_t position, std::int32_t value) { m_end.at(position) = value; }
    /// The semantic-index layer runs over this key alone, unless it is empty.
    void setFixedSemanticValue(std::string key) { m_fixedSemanticValue = std::move(key); }

    /// Fixes the layers below the USB to `indices`, where 0 leaves a layer as it is. False when an index lies outside
    /// its layer, or when there are more indices than layers: then there is nothing to visit.
    bool restrictToIndices(const Indices& indices);
    /// Lowers the end of a range to `value`, but not below its start. True when `value` lay below the end.
    bool restrictUpperBound(std::size_t position, std::int32_t value);
    /// Takes the data index if the box is large enough for it to pay, and says whether it did.
    bool attachDataIndex(const IndexPrefixRegister& dataIndex);

    /// The generator walks the interval as it is now.
    IterationStateGenerator createGenerator() const;
    /// The first combination or, when there is none, the start of the box.
    IterationState getFirstIterationState() const;

private:
    friend class IterationStateGenerator;

    Indices m_start;
    Indices m_end;
    std::optional<std::size_t> m_semanticPosition;

    const IndexPrefixRegister* m_dataIndex = nullptr;
    std::int32_t m_checkedLayer = noCheckedLayer;

    std::string m_fixedSemanticValue;
    std::vector<std::string> m_groupPaths;
    const FeldWerte* m_semanticValueSource = nullptr;

    const ICombinationFilter* m_optionValue = nullptr;
    IterationState m_contextState;
};

} // namespace ombrelrules_45_0
