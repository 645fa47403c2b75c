#pragma once

#include "rules/runtime/data/RtIdentifierTemplateQuery.h"

#include <deque>
#include <vector>

namespace ombrelrules_45_0 {

/// A nested iteration: for each combination of an outer reference, the instances of all inner references that lie
/// below it, one reference after the other.
class MultiIdentifierIterator {
public:
    /// Throws std::runtime_error when the outer reference covers nothing.
    MultiIdentifierIterator(const RtIdentifierTemplate& outer, const std::vector<RtIdentifierTemplate>& inner,
                            const IterationState& state);

    /// After the last instance, and from then on, an identifier without a name.
    RtInternalIdentifier next();

    /// Narrows both levels to the stored data, and starts again.
    void restrictToData(const FeldWerte& store, const IterationMask& mask);

    bool anySkipsInPartialCheck(const FeldWerte& store, bool withModellDV) const;
    std::int64_t getOuterCombinationCount() const { return m_outerInterval.getCombinationCount(); }

private:
    void enterNextOuterCombination();

    IterationInterval m_outerInterval;
    IterationStateGenerator m_outerGenerator;
    std::vector<RtIdentifierTemplateQuery> m_queries;
    std::deque<IdentifierIterator> m_pending; ///< What is left of the current outer combination.
};

} // namespace ombrelrules_45_0
