/*
 * Builds and narrows boxes of index combinations, then hands them to a generator that walks them.
 * The constructors differ in what limits the walk: a data index, a filter or a source of keys. The
 * factories first replace open layers by the state's indices and then share one route through
 * fromLayerSpecs. Narrowing changes the bounds in place, so it has to happen before
 * createGenerator, which copies the interval.
 */
#include "rules/runtime/data/IterationInterval.h"

#include "rules/runtime/data/IterationStateGenerator.h"
#include "rules/runtime/data/RtIdentifierTemplate.h"

#include <algorithm>
#include <limits>

namespace ombrelrules_45_0 {
namespace {

/// Up to this many combinations are visited without asking the data index.
constexpr std::int64_t combinationLimit = 100;

std::int64_t indexCount(const LayerSpec& layer) {
    // The subtraction runs in 64 bits, so extreme bounds cannot overflow; 3 to 5 counts 3, and a
    // reversed range counts 0.
    return std::max<std::int64_t>(std::int64_t{layer.end} - layer.start + 1, 0);
}

std::int64_t saturatingProduct(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Dividing first detects an overflow before it happens. Both factors are counts, hence not
    // negative.
    return b != 0 && a > largest / b ? largest : a * b;
}

} // namespace

IterationInterval::IterationInterval(Indices start, Indices end) : m_start(std::move(start)), m_end(std::move(end)) {
    // The key layer is located once, here, by its start marker; setStart does not update the
    // position.
    if (const auto layer = std::ranges::find(m_start, semanticLayer); layer != m_start.end())
        m_semanticPosition = layer - m_start.begin();
}

IterationInterval::IterationInterval(Indices start, Indices end, const IndexPrefixRegister* dataIndex,
                                     std::int32_t checkedLayer)
    : IterationInterval(std::move(start), std::move(end)) {
    m_dataIndex = dataIndex;
    m_checkedLayer = checkedLayer;
}

IterationInterval::IterationInterval(Indices start, Indices end, const ICombinationFilter* optionValue,
                                     const IterationState& contextState)
    : IterationInterval(std::move(start), std::move(end)) {
    m_optionValue = optionValue;
    // The interval keeps its own copy of the context, which the generator later shows to the
    // filter; without a filter the copy is spared.
    if (optionValue)
        m_contextState = contextState;
}

IterationInterval::IterationInterval(Indices start, Indices end, std::vector<std::string> groupPaths,
                                     const FeldWerte* semanticValueSource)
    : IterationInterval(std::move(start), std::move(end), nullptr, std::move(groupPaths), semanticValueSource) {}

IterationInterval::IterationInterval(Indices start, Indices end, const IndexPrefixRegister* dataIndex,
                                     std::vector<std::string> groupPaths, const FeldWerte* semanticValueSource)
    : IterationInterval(std::move(start), std::move(end), dataIndex, noCheckedLayer) {
    m_groupPaths = std::move(groupPaths);
    m_semanticValueSource = semanticValueSource;
}

IterationInterval IterationInterval::fromTemplate(const RtIdentifierTemplate& reference, const IterationState& state) {
    // The base state serves throughout: it fills open layers, becomes the filter's context and
    // supplies the fixed key.
    const IterationState& base = reference.getBaseState(state);
    return fromLayerSpecs(resolveLayerSpecs(reference.getAllLayerSpecs(), base.getIndices()),
                          reference.getOptionValue(), base);
}

IterationInterval IterationInterval::fromIdentifier(const RtInternalIdentifier& identifier,
                                                    const IterationState& state) {
    const Indices indices = identifier.getAllIndices();
    // Using the same indices as start and end makes each layer a single index; the ones that are
    // open then take theirs from the state.
    return fromLayerSpecs(resolveLayerSpecs(startEndIndicesToLayerSpecs(indices, indices), state.getIndices()), nullptr,
                          state);
}

IterationInterval IterationInterval::fromLayerSpecs(const std::vector<LayerSpec>& layerSpecs,
                                                    const ICombinationFilter* optionValue,
                                                    const IterationState& state) {
    auto [start, end] = layerSpecsToStartEndIndices(layerSpecs);
    IterationInterval interval(std::move(start), std::move(end), optionValue, state);
    // An empty key leaves the layer unfixed, and since no key source is set here, a semantic layer
    // then yields no combinations.
    interval.setFixedSemanticValue(state.getSemanticIndex());
    return interval;
}

std::int64_t IterationInterval::getCombinationCount() const {
    // Starting from 1 gives an interval without positions one combination, while a single empty
    // layer makes the whole count 0.
    std::int64_t count = 1;
    for (std::size_t position = 0; position < getLayerCount(); ++position)
        count = saturatingProduct(count, indexCount(getLayer(position)));
    return count;
}

bool IterationInterval::restrictToIndices(const Indices& indices) {
    // The indices leave out the USB, so an interval of three positions takes two at most. An empty
    // list restricts nothing and passes even without layers.
    if (!indices.empty() && indices.size() >= getLayerCount())
        return false;
    for (std::size_t position = 1; position <= indices.size(); ++position) {
        const std::int32_t index = indices[position - 1];
        if (index == anyIndex)
            continue;
        // On failure, layers already handled stay narrowed, so the interval should not be walked
        // after a false result.
        if (index < m_start[position] || index > m_end[position])
            return false;
        m_start[position] = m_end[position] = index;
    }
    return true;
}

bool IterationInterval::restrictUpperBound(std::size_t position, std::int32_t value) {
    const LayerSpec layer = getLayer(position);
    if (!layer.isRange() || value >= layer.end)
        return false;
    // For a range of 2 to 9, the value 5 gives 2 to 5, and the value 1 gives 2 to 2: the first
    // index is still visited.
    setEnd(position, std::max(value, layer.start));
    return true;
}

bool IterationInterval::attachDataIndex(const IndexPrefixRegister& dataIndex) {
    std::int64_t count = 1;
    // An empty layer counts as 1 here, unlike in getCombinationCount, so that it does not hide the
    // size of the other layers. A box of 10 by 10 stays without the index; 101 combinations take
    // it.
    for (std::size_t position = 0; position < getLayerCount(); ++position)
        count = saturatingProduct(count, std::max<std::int64_t>(indexCount(getLayer(position)), 1));
    if (count <= combinationLimit)
        return false;
    m_dataIndex = &dataIndex;
    return true;
}

IterationStateGenerator IterationInterval::createGenerator() const {
    return IterationStateGenerator(*this);
}

IterationState IterationInterval::getFirstIterationState() const {
    if (const IterationStateGenerator generator = createGenerator(); generator.hasNext())
        return generator.peek();
    Indices indices = m_start;
    // Generated states keep the marker at the key's position; this fallback puts index 1 there and
    // has no key.
    if (m_semanticPosition)
        indices[*m_semanticPosition] = 1;
    return IterationState(std::move(indices));
}

} // namespace ombrelrules_45_0
