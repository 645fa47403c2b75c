/*
 * Keeps the requested identifiers by name and answers whether an instance is covered. An
 * identifier with a wildcard is stored twice, in the set and as a pattern, so that a lookup can
 * try the exact match before it scans the patterns.
 */
#include "rules/runtime/data/RelevanceIndex.h"

#include "rules/runtime/boundary/Wildcards.h"

#include <algorithm>

namespace ombrelrules_45_0 {

void RelevanceIndex::add(const RtInternalIdentifier& identifier) {
    Entry& entry = m_byName[identifier.getName()];
    // `second` is false for a repeated identifier, which keeps its pattern from being listed
    // twice.
    if (entry.instances.insert(identifier).second && std::ranges::count(identifier.getAllIndices(), anyIndex) > 0)
        entry.patterns.emplace_back(identifier.getName(), identifier.getIndices(), identifier.getUsb());
}

const std::set<RtInternalIdentifier>* RelevanceIndex::find(const std::string& name) const {
    // Looks up without `operator[]`, so an unknown name leaves no empty entry behind.
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second.instances;
}

bool RelevanceIndex::containsRelevantIdentifier(const RtInternalIdentifier& identifier) const {
    const auto found = m_byName.find(identifier.getName());
    if (found == m_byName.end())
        return false;
    const auto& [instances, patterns] = found->second;
    return instances.contains(identifier) ||
           std::ranges::any_of(patterns, [&](const auto& pattern) { return matchesPattern(pattern, identifier); });
}

} // namespace ombrelrules_45_0
