#pragma once

#include "reader/Core/Context/Hooks.h"
#include "reader/Core/Instance/FactCoordinates.h"

#include <map>
#include <optional>
#include <vector>

namespace tarmeko_7_43 {

/// Groups the facts of a filing's tables for the checks, once for all that ask the same.
///
/// A query is a pattern that picks facts, and a selection of axes.
/// The facts that differ only on the selected axes form a group, whose key is their coordinates with wildcards there:
///
///     for (const auto& [groupKey, group] : catalog.getGroups(pattern, byPartner))
///         for (const auto& [partner, fact] : group)
///
/// A query's groups are formed when they are first asked for. They are good until the catalogue is invalidated, which
/// new contexts do too.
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

    /// Sorted, without repeats.
    using Group = std::vector<Entry>;
    /// By their keys.
    using Groups = std::map<FactCoordinates, Group>;

    /// Names the contexts whose facts are filed; they must outlive every lookup. Of those facts, the catalogue takes
    /// the primary items of hypercubes in contexts with dimensions.
    void setContexts(std::vector<const Context*> contexts);
    /// Registers a query, unless it is known. Only the axes of the selection count. Queries stay for the whole run.
    void addFactForCoordinates(const FactCoordinates& pattern, const FactCoordinates& selection);
    void invalidate() override;

    /// The groups of a query, which this registers.
    const Groups& getGroups(const FactCoordinates& pattern, const FactCoordinates& selection);
    /// The keys of the query's groups; none for a query that was not registered.
    std::vector<FactCoordinates> getProjections(const FactCoordinates& pattern, const FactCoordinates& selection);
    /// What all queries together have under the key.
    Group getGroupFacts(const FactCoordinates& groupKey);

private:
    struct Query {
        FactCoordinates pattern;
        FactCoordinates selection;

        friend std::strong_ordering operator<=>(const Query&, const Query&) = default;
    };

    Groups formGroups(const Query& query) const;

    std::vector<const Context*> m_contexts;
    std::map<Query, std::optional<Groups>> m_queries;
};

} // namespace tarmeko_7_43
