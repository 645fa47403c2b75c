/*
 * Enumerates the combinations of an interval by recursion over its positions, changing one shared
 * state in place. The constructor looks for the first combination with reset, and advance looks
 * for each further one with step. Both go on until the filter accepts a full combination or the
 * box is exhausted, so hasNext is known in advance.
 */
#include "rules/runtime/data/IterationStateGenerator.h"

#include "rules/runtime/data/FeldWerte.h"

#include <stdexcept>

namespace ombrelrules_45_0 {

IterationStateGenerator::IterationStateGenerator(IterationInterval interval)
    : m_interval(std::move(interval)), m_current(m_interval.m_start) {
    // The state was initialised from m_interval, which must therefore stay declared before it.
    m_hasNext = reset(0);
}

IterationState IterationStateGenerator::next() {
    // The copy must precede advance, which overwrites the shared state.
    IterationState state = peek();
    advance();
    return state;
}

const IterationState& IterationStateGenerator::peek() const {
    if (!m_hasNext)
        throw std::runtime_error("NoSuchElement");
    return m_current;
}

bool IterationStateGenerator::reset(std::size_t position) {
    if (position == m_interval.getLayerCount())
        return isAccepted();
    if (position == m_interval.m_semanticPosition) {
        // The candidates may depend on the current indices, so they are fetched anew whenever an
        // outer position moves.
        m_keys = semanticCandidates();
        m_nextKey = 0;
        return seekKey(position);
    }
    const auto [start, end] = m_interval.getLayer(position);
    // A 64-bit counter lets the loop end even when the last index is the largest 32-bit value.
    for (std::int64_t index = start; index <= end; ++index) {
        m_current.m_indices[position] = static_cast<std::int32_t>(index);
        if (reset(position + 1))
            return true;
    }
    return false;
}

bool IterationStateGenerator::step(std::size_t position) {
    if (position == m_interval.getLayerCount())
        return false;
    // Deeper positions go first: with two layers of 1 to 2, [1, 2] is followed by [2, 1].
    if (step(position + 1))
        return true;
    if (position == m_interval.m_semanticPosition)
        return seekKey(position);
    for (std::int32_t& index = m_current.m_indices[position]; index < m_interval.m_end[position];) {
        ++index;
        // A prefix without data skips everything behind it. `index` refers into the state, so
        // hasData sees the new value.
        if (hasData(position) && reset(position + 1))
            return true;
    }
    return false;
}

bool IterationStateGenerator::seekKey(std::size_t position) {
    while (m_nextKey < m_keys.size()) {
        m_current.m_semanticValue = m_keys[m_nextKey++];
        if (reset(position + 1))
            return true;
    }
    return false;
}

std::vector<std::string> IterationStateGenerator::semanticCandidates() const {
    if (!m_interval.m_fixedSemanticValue.empty())
        return {m_interval.m_fixedSemanticValue};
    if (!m_interval.m_semanticValueSource)
        return {};
    return m_interval.m_semanticValueSource->semanticCandidates(m_interval.m_groupPaths, m_current.getIndices());
}

bool IterationStateGenerator::hasData(std::size_t position) {
    if (!m_interval.m_dataIndex)
        return true;
    m_prefix.assign(m_current.m_indices.begin(), m_current.m_indices.begin() + position + 1);

    std::int32_t wildcardLayer = m_interval.m_checkedLayer;
    if (const auto keyPosition = m_interval.m_semanticPosition) {
        // Positions count the USB and layers do not, hence the 1. The key layer replaces the
        // checked layer as wildcard.
        wildcardLayer = static_cast<std::int32_t>(*keyPosition) - 1;
        if (*keyPosition <= position)
            m_prefix[*keyPosition] = semanticPlaceholder;
    }
    return m_interval.m_dataIndex->containsWithWildcard(m_prefix, wildcardLayer);
}

bool IterationStateGenerator::isAccepted() const {
    const ICombinationFilter* filter = m_interval.m_optionValue;
    // The walking state has no context of its own, so the filter gets a copy that points to the
    // interval's.
    return !filter || filter->accepts(IterationState(m_current.getIndices(), m_current.getSemanticIndex(),
                                                     &m_interval.m_contextState));
}

} // namespace ombrelrules_45_0
