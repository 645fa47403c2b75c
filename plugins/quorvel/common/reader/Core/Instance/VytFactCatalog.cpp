/*
 * Answers queries for grouped facts from a cache in `m_queries`, where an empty optional marks
 * groups that are still to be formed. `getGroups` is the path on which they are formed: it calls
 * `formGroups`, which walks the contexts, drops those that `mayMatch` rules out and passes each
 * remaining fact to `file`. `getProjections` and `getGroupFacts` build on `getGroups`. Contexts
 * must be set before a lookup, or its groups come out empty.
 */
#include "reader/Core/Instance/VytFactCatalog.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Instance/Fact.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

/// False where the dimensions alone show that no fact of the context matches.
bool mayMatch(const FactCoordinates& pattern, const Context& context) {
    // Spares building coordinates for every fact of the context. One dimension whose axis the
    // pattern lacks is enough to rule the context out, and so is having no dimensions.
    const auto members = context.getDimensionMembers();
    return !members.empty() && std::ranges::all_of(members, [&](const Context::DimensionMember& member) {
        return pattern.hasAxis(member.getDimension());
    });
}

FactCoordinates groupKeyOf(FactCoordinates coordinates, const FactCoordinates& selection) {
    // The values of the selection play no part here, just its axes. Facts that differ on these
    // alone thereby get the same key.
    for (const FactCoordinates::Entry& selected : selection)
        coordinates.setDimensionValue(selected.axis, DimensionValue());
    return coordinates;
}

void file(const Fact& fact, const FactCoordinates& pattern, const FactCoordinates& selection,
          VytFactCatalog::Groups& groups) {
    if (fact.getConcept().getPrimaryItems().empty())
        return;
    FactCoordinates coordinates(fact);
    if (!pattern.matches(coordinates))
        return;
    // The entry must be built before the next line, which moves the coordinates away to make the
    // group key.
    VytFactCatalog::Entry entry{coordinates.restrictTo(selection), &fact};
    groups[groupKeyOf(std::move(coordinates), selection)].push_back(std::move(entry));
}

bool equalEntries(const VytFactCatalog::Entry& a, const VytFactCatalog::Entry& b) {
    return a.fact == b.fact && a.key == b.key;
}

} // namespace

VytFactCatalog& ProcessingContext::getFactCatalog() {
    // Created on first use. The cast below relies on nothing but a `VytFactCatalog` being stored
    // in this member.
    if (!m_factCatalog)
        m_factCatalog = std::make_unique<VytFactCatalog>();
    return static_cast<VytFactCatalog&>(*m_factCatalog);
}

bool VytFactCatalog::Entry::operator<(const Entry& other) const {
    const std::strong_ordering order = key <=> other.key;
    return order != 0 ? order < 0 : CreationOrder()(fact, other.fact);
}

void VytFactCatalog::setContexts(std::vector<const Context*> contexts) {
    m_contexts = std::move(contexts);
    invalidate();
}

void VytFactCatalog::addFactForCoordinates(const FactCoordinates& pattern, const FactCoordinates& selection) {
    // Forms no groups yet. A known query keeps the groups it has.
    m_queries.try_emplace({pattern, selection});
}

void VytFactCatalog::invalidate() {
    // The queries stay registered and are formed anew on demand. References that `getGroups`
    // returned earlier dangle from here on.
    for (std::optional<Groups>& groups : std::views::values(m_queries))
        groups.reset();
}

const VytFactCatalog::Groups& VytFactCatalog::getGroups(const FactCoordinates& pattern,
                                                        const FactCoordinates& selection) {
    // Map nodes stay where they are, so a returned reference survives the registration of further
    // queries.
    auto& [query, groups] = *m_queries.try_emplace({pattern, selection}).first;
    if (!groups)
        return groups.emplace(formGroups(query));
    return *groups;
}

std::vector<FactCoordinates> VytFactCatalog::getProjections(const FactCoordinates& pattern,
                                                            const FactCoordinates& selection) {
    // Asked first because `getGroups` would register the query.
    if (!m_queries.contains({pattern, selection}))
        return {};
    const auto keys = std::views::keys(getGroups(pattern, selection));
    return {keys.begin(), keys.end()};
}

VytFactCatalog::Group VytFactCatalog::getGroupFacts(const FactCoordinates& groupKey) {
    Group facts;
    for (const auto& [pattern, selection] : std::views::keys(m_queries)) {
        // The query is already in the map, so this call inserts nothing and the loop's iterators
        // stay valid.
        const Groups& groups = getGroups(pattern, selection);
        if (const auto found = groups.find(groupKey); found != groups.end())
            facts.insert(facts.end(), found->second.begin(), found->second.end());
    }
    // Overlapping queries can supply the same entry twice. Sorting brings such repeats together,
    // as `std::unique` removes neighbours only.
    std::sort(facts.begin(), facts.end());
    facts.erase(std::unique(facts.begin(), facts.end(), equalEntries), facts.end());
    return facts;
}

VytFactCatalog::Groups VytFactCatalog::formGroups(const Query& query) const {
    Groups groups;
    for (const Context* context : m_contexts)
        if (mayMatch(query.pattern, *context))
            for (const auto& [name, facts] : context->getFacts())
                for (const Fact* fact : facts)
                    file(*fact, query.pattern, query.selection, groups);
    // A fact is filed once, so the entries of a group are all different.
    for (Group& group : std::views::values(groups))
        std::sort(group.begin(), group.end());
    return groups;
}

} // namespace tarmeko_7_43
