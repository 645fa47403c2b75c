/*
 * Files facts by name and answers questions about runs of facts without copying them. Lookups
 * return views into the stored lists, and the free functions narrow or search such views.
 */
#include "reader/Core/Instance/FactIndex.h"

#include "reader/Core/Instance/Fact.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace tarmeko_7_43 {

void FactIndex::add(const Fact& fact) {
    add(fact.getQName(), fact);
}

void FactIndex::addAll(const FactIndex& other) {
    for (const auto& [name, facts] : other) {
        // The new key refers to the original name, not to the other index, so that index may go
        // afterwards but the name may not.
        std::vector<const Fact*>& own = m_facts[name];
        own.insert(own.end(), facts.begin(), facts.end());
    }
}

Facts FactIndex::find(const QualifiedName& name) const {
    const auto entry = m_facts.find(name);
    return entry == m_facts.end() ? Facts() : entry->second;
}

const Fact* FactIndex::findFirst(const QualifiedName& name) const {
    const Facts facts = find(name);
    return facts.empty() ? nullptr : facts.front();
}

// With T, a, b, c in order and a and b inside T, the search starts after T and stops at c, giving
// a and b.
Facts findFactsInside(const Fact* tuple, Facts facts) {
    if (!tuple)
        return facts;
    // The content of a tuple is read in one stretch, right after the tuple itself.
    const auto first = std::ranges::upper_bound(facts, tuple, CreationOrder());
    return {first, std::partition_point(first, facts.end(), [&](const Fact* fact) { return fact->isInside(*tuple); })};
}

std::optional<std::pair<const Fact*, const Fact*>> findDuplicateFacts(Facts facts) {
    if (facts.size() < 2)
        return std::nullopt;

    // Going backwards, the pair that is found last is the first.
    std::optional<std::pair<const Fact*, const Fact*>> duplicates;
    std::unordered_map<const Fact*, const Fact*> nextByParent;
    // The map holds the nearest later fact for each parent. With parents P, Q, P, P the third fact
    // finds the fourth, then the first finds the third, and that pair is returned.
    for (const Fact* fact : facts | std::views::reverse)
        if (const Fact* next = std::exchange(nextByParent[fact->getParent()], fact))
            duplicates.emplace(fact, next);
    return duplicates;
}

} // namespace tarmeko_7_43
