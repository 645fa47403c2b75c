#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/data/IterationStateGenerator.h"

#include <iterator>

namespace ombrelrules_45_0 {

/// Walks the field instances of a query, by `hasNext` and `next` or in a range-based for loop.
/// It holds all that it needs, so the query may change or end before it.
class IdentifierIterator {
public:
    IdentifierIterator(std::string name, std::string column, SemanticIndexSpec semanticIndex,
                       const IterationInterval& interval);

    bool hasNext() const { return m_generator.hasNext(); }
    /// Throws std::runtime_error when there is none.
    RtInternalIdentifier next();

    /// Valid until the next step. Steps allocate nothing, unless a layer runs over keys.
    const RtInternalIdentifier& operator*() const { return m_current; }
    IdentifierIterator& operator++();
    bool operator==(std::default_sentinel_t) const { return !hasNext(); }

private:
    RtInternalIdentifier identifierAt(const IterationState& state) const;

    IterationStateGenerator m_generator;
    SemanticIndexSpec m_semanticIndex;
    RtInternalIdentifier m_current;
};

} // namespace ombrelrules_45_0
