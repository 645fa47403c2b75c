/*
 * Binds a field reference or a concrete identifier to an iteration state and holds the result as
 * one range per index position. The constructors derive these ranges, the restrict, fix and attach
 * methods then change them in place, and an iterator made afterwards is built from what they left.
 * A separate path tells a partial validation whether the store has loaded enough of the query, and
 * of its key field, to aggregate over it.
 */
#include "rules/runtime/data/RtIdentifierTemplateQuery.h"

#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/Relevance.h"

#include <algorithm>

namespace ombrelrules_45_0 {

RtIdentifierTemplateQuery::RtIdentifierTemplateQuery(const RtIdentifierTemplate& reference, const IterationState& state)
    : m_name(reference.getName()), m_column(reference.getColumn()), m_relative(reference.isRelative()),
      m_semanticTemplate(reference.getSemanticIndexTemplate()), m_state(state),
      m_interval(IterationInterval::fromTemplate(reference, state)) {}

RtIdentifierTemplateQuery::RtIdentifierTemplateQuery(const RtInternalIdentifier& identifier,
                                                     const IterationState& state)
    : m_name(identifier.getName()), m_column(identifier.getColumn()), m_relative(!istAbsoluterName(identifier)),
      m_semanticTemplate(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec())), m_state(state),
      m_interval(IterationInterval::fromIdentifier(identifier, state)) {}

bool RtIdentifierTemplateQuery::isLayerRepeated(std::size_t position) const {
    const auto [start, end] = m_interval.getLayer(position);
    return end > start;
}

IdentifierIterator RtIdentifierTemplateQuery::createIdentifierIterator() const {
    return {m_name, m_column, m_semanticTemplate.toSemanticIndexSpec(m_state), m_interval};
}

bool RtIdentifierTemplateQuery::restrictUsbToData(const FeldWerte& store) {
    return restrictUpperBound(usbPosition, store.getMaxIndex(usbPosition));
}

bool RtIdentifierTemplateQuery::restrictLastLayerToData(const FeldWerte& store) {
    return restrictUpperBound(getLayerCount() - 1, store.getMaxSemanticIndex());
}

bool RtIdentifierTemplateQuery::restrictGroupLayersToData(const FeldWerte& store, const IterationMask& mask,
                                                          std::size_t fromPosition) {
    bool narrowed = false;
    // The last position of a relative query holds rows, so the bound leaves it out: with 4
    // positions the loop ends after position 2, otherwise after 3. The |= evaluates its right side
    // on each pass, so later positions are still narrowed once an earlier one has been.
    for (std::size_t position = fromPosition; position < getLayerCount() - (m_relative ? 1 : 0); ++position)
        narrowed |= mask.includesLayer(position) && restrictUpperBound(position, store.getMaxIndex(position));
    return narrowed;
}

bool RtIdentifierTemplateQuery::restrictLayersToData(const FeldWerte& store, const IterationMask& mask,
                                                     std::size_t fromPosition) {
    // Both results are computed before they are combined, because a single || over the two calls
    // would leave the groups as they were whenever the rows had been narrowed.
    const bool rowsNarrowed = m_relative && mask.lastBitSet() && restrictLastLayerToData(store);
    const bool groupsNarrowed = restrictGroupLayersToData(store, mask, fromPosition);
    return rowsNarrowed || groupsNarrowed;
}

void RtIdentifierTemplateQuery::fixLayer(std::size_t position, std::int32_t value) {
    m_interval.setStart(position, value);
    m_interval.setEnd(position, value);
}

void RtIdentifierTemplateQuery::attachDataIndex(const FeldWerte& store) {
    m_interval.attachDataIndex(store.getDataIndex());
}

bool RtIdentifierTemplateQuery::skipsInPartialCheck(const FeldWerte& store, bool withModellDV) const {
    if (!isLoadedInFull(store, withModellDV))
        return true;
    // The key field gets a query of its own, built afresh from the same state, so narrowing done
    // on this query does not carry over to it. The recursion ends at a field that is not loaded in
    // full or that has no key field.
    const RtIdentifierTemplate& keyField = m_semanticTemplate.getNestedTemplate();
    return !keyField.isUndefined() &&
           RtIdentifierTemplateQuery(keyField, m_state).skipsInPartialCheck(store, withModellDV);
}

bool RtIdentifierTemplateQuery::isLoadedInFull(const FeldWerte& store, bool withModellDV) const {
    const std::set<RtInternalIdentifier>* named = store.getRelevantByName().find(m_name);
    // A name without an entry yields null and counts as not loaded.
    return named && std::ranges::none_of(*named, [this](const auto& instance) { return isCutBy(instance); }) &&
           isInstanceRelevant(getFirstIdentifier(), store, withModellDV);
}

/// Whether `named` lies within the query, and names one index where the query runs over several.
bool RtIdentifierTemplateQuery::isCutBy(const RtInternalIdentifier& named) const {
    const Indices indices = named.getAllIndices();
    bool cuts = false;
    for (std::size_t position = 0; position < std::min(indices.size(), getLayerCount()); ++position) {
        const std::int32_t index = indices[position];
        const auto [start, end] = m_interval.getLayer(position);
        // Numbers are compared only where both are positive. One position outside its range puts
        // the instance outside the query whatever earlier positions found, so the result must wait
        // for the end of the loop. With the ranges 1..3 and 2..2, the indices (2, 2) cut the
        // query, while (2, 3) and (5, 2) do not.
        if (start > 0 && index > 0 && (index < start || index > end))
            return false;
        cuts |= isLayerRepeated(position) && index != anyIndex;
    }
    return cuts;
}

} // namespace ombrelrules_45_0
