#pragma once

#include <map>
#include <set>
#include <vector>

#include "reader/Core/Context/Hooks.h"
#include "reader/Core/Instance/FactCoordinates.h"

namespace tarmeko_7_43 {

/// Groups the facts of a filing's tables for the checks, in one pass for all of them.
///
/// A check registers its queries when it is made. A query is a pattern that picks facts, and a selection of axes.
/// The facts that differ only on the selected axes form a group, whose key is their coordinates with wildcards there:
///
///     for (const FactCoordinates& groupKey : catalog.getProjections(pattern, byPartner))
///         for (const auto& [partner, fact] : catalog.getGroupFacts(groupKey))
///
/// The first lookup builds the groups. What lookups give is good until the catalogue is invalidated, which new
/// contexts and a new query do too.
class VytFactCatalog final : public FactCatalog {
public:
    struct Entry {
        /// The fact's coordinates on the selected axes.
        FactCoordinates key;
        /// Never null.
        const Fact* fact;

        /// By key; facts with equal keys in the order in which they were read.
        bool operator<(const Entry& other) const;
    };

    using Group = std::set<Entry>;
    using GroupKeys = std::set<FactCoordinates>;

    /// Names the contexts whose facts are filed; they must outlive every lookup. Of those facts, the catalogue takes
    /// the primary items of hypercubes in contexts with dimensions.
    void setContexts(std::vector<const Context*> contexts);
    /// Registers a query, unless it is known. Only the axes of the selection count. Queries stay for the whole run.
    void addFactForCoordinates(const FactCoordinates& pattern, const FactCoordinates& selection);
    void invalidate() override;

    /// The keys of the query's groups; none for a query that was not registered.
    const GroupKeys& getProjections(const FactCoordinates& pattern, const FactCoordinates& selection);
    /// Empty for a key that no query has produced.
    const Group& getGroupFacts(const FactCoordinates& groupKey);

private:
    void build();
    void addFact(const Fact& fact);

    std::vector<const Context*> m_contexts;
    /// By pattern, then by selection.
    std::map<FactCoordinates, std::map<FactCoordinates, GroupKeys>> m_queries;
    std::map<FactCoordinates, Group> m_groups;
    bool m_built = false;
};

} // namespace tarmeko_7_43
