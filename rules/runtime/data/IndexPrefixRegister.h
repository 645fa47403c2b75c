#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <set>
#include <unordered_set>

namespace ombrelrules_45_0 {

/// Every index prefix, USB first, under which a value is stored. An iteration asks it which indices it may skip.
/// It belongs to one run: even its queries are not for two threads at once.
class IndexPrefixRegister {
public:
    void add(const RtInternalIdentifier& identifier);

    bool contains(const Indices& prefix) const;

    /// As `contains`, but any index matches on the repetition layer `layer`, counted from 0, provided that the prefix
    /// goes on behind it. A negative layer frees none. Everything is to be added before the first such query.
    bool containsWithWildcard(const Indices& prefix, std::int32_t layer) const;

private:
    void addWildcardCopies(std::size_t position) const;

    mutable std::unordered_set<Indices, IndexVectorHash> m_prefixes;
    mutable std::set<std::size_t> m_wildcardPositions;
};

} // namespace ombrelrules_45_0
