/*
 * Runs through instances in nested order. The outer generator yields a combination,
 * `enterNextOuterCombination` fixes its indices in every inner query and refills `m_pending` with
 * one iterator per query, and `next` drains those iterators from front to back. The queries are
 * reused, each outer combination overwriting the layers that the previous one fixed.
 */
#include "rules/runtime/data/MultiIdentifierIterator.h"

#include "rules/runtime/data/FeldWerte.h"

#include <algorithm>

namespace ombrelrules_45_0 {

MultiIdentifierIterator::MultiIdentifierIterator(const RtIdentifierTemplate& outer,
                                                 const std::vector<RtIdentifierTemplate>& inner,
                                                 const IterationState& state)
    : m_outerInterval(IterationInterval::fromTemplate(outer, state)), m_outerGenerator(m_outerInterval) {
    for (const RtIdentifierTemplate& reference : inner)
        m_queries.emplace_back(reference, state);
    // Enters the first combination at once, so an outer reference that covers nothing fails during
    // construction.
    enterNextOuterCombination();
}

RtInternalIdentifier MultiIdentifierIterator::next() {
    // Loops because an outer combination may have no inner instances at all. With outer
    // combinations 1 and 2 and inner references A and B, the order is A below 1, B below 1, A
    // below 2, B below 2.
    while (!m_pending.empty() || m_outerGenerator.hasNext()) {
        if (m_pending.empty())
            enterNextOuterCombination();
        else if (m_pending.front().hasNext())
            return m_pending.front().next();
        else
            m_pending.pop_front();
    }
    return {"", {}, noUsb};
}

void MultiIdentifierIterator::enterNextOuterCombination() {
    const IterationState outer = m_outerGenerator.next();
    m_pending.clear();
    for (RtIdentifierTemplateQuery& query : m_queries) {
        // Fixes only the leading positions that the outer state has; deeper layers of the inner
        // reference keep their own range.
        for (std::size_t position = 0; position < outer.getIndices().size(); ++position)
            query.fixLayer(position, outer.getIndex(position));
        m_pending.push_back(query.createIdentifierIterator());
    }
}

void MultiIdentifierIterator::restrictToData(const FeldWerte& store, const IterationMask& mask) {
    const std::size_t outerLayers = m_outerInterval.getLayerCount();
    for (std::size_t position = 0; position < outerLayers; ++position) {
        if (mask.includesLayer(position))
            m_outerInterval.restrictUpperBound(position, store.getMaxIndex(position));
    }
    m_outerInterval.attachDataIndex(store.getDataIndex());
    for (RtIdentifierTemplateQuery& query : m_queries) {
        query.restrictLayersToData(store, mask, outerLayers);
        query.attachDataIndex(store);
    }
    // The old generator and the pending iterators stem from the wider bounds. Both are replaced,
    // and only after the interval and all queries have been narrowed.
    m_outerGenerator = m_outerInterval.createGenerator();
    enterNextOuterCombination();
}

bool MultiIdentifierIterator::anySkipsInPartialCheck(const FeldWerte& store, bool withModellDV) const {
    return std::ranges::any_of(m_queries,
                               [&](const auto& query) { return query.skipsInPartialCheck(store, withModellDV); });
}

} // namespace ombrelrules_45_0
