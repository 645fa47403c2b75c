/*
 * Stores lists of equal rows and maps each row to the positions of its lists.
 */
#include "rules/runtime/data/RepetitionNotUniqueErrorCache.h"

namespace ombrelrules_45_0 {

void RepetitionNotUniqueErrorCache::Duplicates::record(std::vector<Indices> rows) {
    // `m_lists.size()` is the position that the `push_back` below gives this list, so the entries
    // come first.
    for (const Indices& row : rows)
        m_listsOfRows.emplace(row, m_lists.size());
    m_lists.push_back(std::move(rows));
}

std::set<Indices> RepetitionNotUniqueErrorCache::Duplicates::partnersOf(const Indices& row) const {
    std::set<Indices> partners;
    // After {A, B} and {A, C}, the partners of A are A, B and C, but those of B are only A and B.
    for (auto [entry, end] = m_listsOfRows.equal_range(row); entry != end; ++entry)
        partners.insert(m_lists[entry->second].begin(), m_lists[entry->second].end());
    return partners;
}

} // namespace ombrelrules_45_0
