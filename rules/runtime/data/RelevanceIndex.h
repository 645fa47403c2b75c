#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

/// The instances that a partial validation is about, by name. In them, `anyIndex` stands for every index or USB.
class RelevanceIndex {
public:
    void add(const RtInternalIdentifier& identifier);

    bool isEmpty() const { return m_byName.empty(); }
    /// All that were added under this name; null when there is none.
    const std::set<RtInternalIdentifier>* find(const std::string& name) const;

    /// Whether the instance was added, or matches one that was.
    bool containsRelevantIdentifier(const RtInternalIdentifier& identifier) const;

private:
    struct Entry {
        std::set<RtInternalIdentifier> instances;
        std::vector<RtExternalIdentifier> patterns; ///< Those with a wildcard; only they have to be searched.
    };

    std::map<std::string, Entry> m_byName;
};

/// Without an index every instance is relevant.
inline bool isRelevantField(const RtInternalIdentifier& identifier, const RelevanceIndex* index) {
    return !index || index->containsRelevantIdentifier(identifier);
}

} // namespace ombrelrules_45_0
