#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace ombrelrules_45_0 {

/// Which rows of a group repeat each other, so that RuntimeController::istEindeutig searches the group only once.
/// A row is the index vector of its iteration state. The rule owns the cache, and clears it when a new group begins.
class RepetitionNotUniqueErrorCache {
public:
    /// Notes that all these rows are equal: with a value in every column, or with some column empty in all.
    void recordCertain(std::vector<Indices> rows) { m_certain.record(std::move(rows)); }
    void recordUncertain(std::vector<Indices> rows) { m_uncertain.record(std::move(rows)); }
    void recordCertain(const Indices& a, const Indices& b) { m_certain.record({a, b}); }
    void recordUncertain(const Indices& a, const Indices& b) { m_uncertain.record({a, b}); }

    bool isCertainDuplicate(const Indices& row) const { return m_certain.contains(row); }
    bool isUncertainDuplicate(const Indices& row) const { return m_uncertain.contains(row); }

    /// The rows that were recorded together with this one, itself included.
    std::set<Indices> getCertainDuplicates(const Indices& row) const { return m_certain.partnersOf(row); }
    std::set<Indices> getUncertainDuplicates(const Indices& row) const { return m_uncertain.partnersOf(row); }

    bool isFilled() const { return m_filled; }
    void setFilled() { m_filled = true; }
    void clear() { *this = {}; }

private:
    /// Keeps each list of equal rows once, so that n equal rows take room for n and not for n * n.
    class Duplicates {
    public:
        void record(std::vector<Indices> rows);
        bool contains(const Indices& row) const { return m_listsOfRows.contains(row); }
        std::set<Indices> partnersOf(const Indices& row) const;

    private:
        std::vector<std::vector<Indices>> m_lists;
        std::unordered_multimap<Indices, std::size_t, IndexVectorHash> m_listsOfRows;
    };

    Duplicates m_certain;
    Duplicates m_uncertain;
    bool m_filled = false;
};

} // namespace ombrelrules_45_0
