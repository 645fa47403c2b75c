#pragma once

#include "rules/runtime/data/IdentifierIterator.h"
#include "rules/runtime/data/IterationMask.h"
#include "rules/runtime/data/RtIdentifierTemplate.h"

namespace ombrelrules_45_0 {

/// A field reference bound to an iteration state: the field instances that it covers there.
class RtIdentifierTemplateQuery {
public:
    RtIdentifierTemplateQuery(const RtIdentifierTemplate& reference, const IterationState& state);
    /// The indices `indexFromState` of the identifier are taken from the state.
    RtIdentifierTemplateQuery(const RtInternalIdentifier& identifier, const IterationState& state);

    const std::string& getName() const { return m_name; }
    /// A relative query names a field, so its last layer holds rows and not the repetitions of a group.
    bool isRelative() const { return m_relative; }
    /// The number of positions, that of the USB included.
    std::size_t getLayerCount() const { return m_interval.getLayerCount(); }
    std::int64_t getCombinationCount() const { return m_interval.getCombinationCount(); }
    bool isLayerRepeated(std::size_t position) const;
    bool isUsbIterated() const { return isLayerRepeated(usbPosition); }

    /// Throws std::runtime_error when the query covers nothing.
    RtInternalIdentifier getFirstIdentifier() const { return createIdentifierIterator().next(); }
    IdentifierIterator createIdentifierIterator() const;
    IdentifierIterator begin() const { return createIdentifierIterator(); }
    std::default_sentinel_t end() const { return {}; }

    // Narrowing. Each `restrict` says whether it cut off part of a range.

    bool restrictUpperBound(std::size_t position, std::int32_t value) {
        return m_interval.restrictUpperBound(position, value);
    }
    bool restrictUsbToData(const FeldWerte& store);
    bool restrictLastLayerToData(const FeldWerte& store);
    /// The positions from `fromPosition` on that the mask admits, but not the rows.
    bool restrictGroupLayersToData(const FeldWerte& store, const IterationMask& mask, std::size_t fromPosition);
    /// The same, and the rows.
    bool restrictLayersToData(const FeldWerte& store, const IterationMask& mask, std::size_t fromPosition);
    void fixLayer(std::size_t position, std::int32_t value);
    /// Lets a large query skip the indices under which nothing is stored.
    void attachDataIndex(const FeldWerte& store);

    /// Whether a partial validation has loaded too little of the query, or of the field that holds its key, to
    /// aggregate over it.
    bool skipsInPartialCheck(const FeldWerte& store, bool withModellDV) const;

private:
    bool isLoadedInFull(const FeldWerte& store, bool withModellDV) const;
    bool isCutBy(const RtInternalIdentifier& named) const;

    std::string m_name;
    std::string m_column;
    bool m_relative;
    SemanticIndexTemplate m_semanticTemplate;
    IterationState m_state;
    IterationInterval m_interval;
};

} // namespace ombrelrules_45_0
