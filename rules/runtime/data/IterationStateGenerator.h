#pragma once

#include "rules/runtime/data/IterationInterval.h"

namespace ombrelrules_45_0 {

/// Walks an interval like an odometer: the last position turns fastest.
///
/// The data index is asked only when a position moves on. The first index of a range is visited untested.
class IterationStateGenerator {
public:
    explicit IterationStateGenerator(IterationInterval interval);

    bool hasNext() const { return m_hasNext; }
    /// Throws std::runtime_error when there is none.
    IterationState next();

    /// `next` in two steps, without the copy. The reference stays valid, and `advance` changes what it shows.
    const IterationState& peek() const;
    void advance() { m_hasNext = m_hasNext && step(0); }

    std::int32_t getCheckedLayer() const { return m_interval.getCheckedLayer(); }
    /// Goes on from the current combination in another interval with the same positions.
    void setInterval(IterationInterval interval) { m_interval = std::move(interval); }

private:
    /// Moves `position` and those behind it to their first, or to their next, acceptable combination.
    bool reset(std::size_t position);
    bool step(std::size_t position);
    bool seekKey(std::size_t position);

    std::vector<std::string> semanticCandidates() const;
    bool hasData(std::size_t position);
    bool isAccepted() const;

    IterationInterval m_interval;
    IterationState m_current;
    std::vector<std::string> m_keys;
    std::size_t m_nextKey = 0;
    Indices m_prefix; ///< The question to the data index, kept for its capacity.
    bool m_hasNext = false;
};

} // namespace ombrelrules_45_0
