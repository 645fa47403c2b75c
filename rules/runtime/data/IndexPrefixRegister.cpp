/*
 * Records the index prefixes of stored values in a hash set, so that an iteration can test a
 * partly built combination. A query with a free layer works on extra copies that hold a
 * placeholder there.
 */
#include "rules/runtime/data/IndexPrefixRegister.h"

#include <vector>

namespace ombrelrules_45_0 {

void IndexPrefixRegister::add(const RtInternalIdentifier& identifier) {
    // A prefix that is known already came with all shorter ones.
    Indices prefix = identifier.getAllIndices();
    while (!prefix.empty() && m_prefixes.insert(prefix).second)
        prefix.pop_back();
}

bool IndexPrefixRegister::contains(const Indices& prefix) const {
    return m_prefixes.contains(prefix);
}

bool IndexPrefixRegister::containsWithWildcard(const Indices& prefix, std::int32_t layer) const {
    if (layer < 0)
        return contains(prefix);

    const std::size_t position = static_cast<std::size_t>(layer) + 1;
    // Copies are made once per position, at the first query that frees it; prefixes added later
    // get none.
    if (m_wildcardPositions.insert(position).second)
        addWildcardCopies(position);

    Indices key = prefix;
    if (key.size() > position + 1)
        key[position] = semanticPlaceholder;
    return contains(key);
}

void IndexPrefixRegister::addWildcardCopies(std::size_t position) const {
    std::vector<Indices> copies;
    // Copies are collected first, because inserting during the loop could rehash the set and
    // invalidate its iterators.
    for (const Indices& prefix : m_prefixes) {
        if (position < prefix.size())
            copies.emplace_back(prefix)[position] = semanticPlaceholder;
    }
    m_prefixes.insert(copies.begin(), copies.end());
}

} // namespace ombrelrules_45_0
