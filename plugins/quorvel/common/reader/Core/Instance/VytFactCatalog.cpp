#include "reader/Core/Instance/VytFactCatalog.h"

#include <ranges>

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Instance/Fact.h"

namespace tarmeko_7_43 {
namespace {

template <class Map>
const typename Map::mapped_type& findOrEmpty(const Map& map, const FactCoordinates& key) {
    static const typename Map::mapped_type empty;
    const auto entry = map.find(key);
    return entry == map.end() ? empty : entry->second;
}

FactCoordinates groupKeyOf(FactCoordinates coordinates, const FactCoordinates& selection) {
    for (const FactCoordinates::Entry& selected : selection)
        coordinates.setDimensionValue(selected.axis, DimensionValue());
    return coordinates;
}

} // namespace

VytFactCatalog& ProcessingContext::getFactCatalog() {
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
    if (m_queries[pattern].try_emplace(selection).second)
        invalidate();
}

void VytFactCatalog::invalidate() {
    for (auto& selections : std::views::values(m_queries))
        for (GroupKeys& groupKeys : std::views::values(selections))
            groupKeys.clear();
    m_groups.clear();
    m_built = false;
}

const VytFactCatalog::GroupKeys& VytFactCatalog::getProjections(const FactCoordinates& pattern,
                                                                const FactCoordinates& selection) {
    build();
    return findOrEmpty(findOrEmpty(m_queries, pattern), selection);
}

const VytFactCatalog::Group& VytFactCatalog::getGroupFacts(const FactCoordinates& groupKey) {
    build();
    return findOrEmpty(m_groups, groupKey);
}

void VytFactCatalog::build() {
    if (m_built)
        return;
    for (const Context* context : m_contexts)
        if (!context->getDimensionMembers().empty())
            for (const auto& [name, facts] : context->getFacts())
                for (const Fact* fact : facts)
                    addFact(*fact);
    m_built = true;
}

void VytFactCatalog::addFact(const Fact& fact) {
    if (fact.getConcept().getPrimaryItems().empty())
        return;
    const FactCoordinates coordinates(fact);
    for (auto& [pattern, selections] : m_queries) {
        if (!pattern.matches(coordinates))
            continue;
        for (auto& [selection, groupKeys] : selections) {
            const FactCoordinates& groupKey = *groupKeys.insert(groupKeyOf(coordinates, selection)).first;
            m_groups[groupKey].insert({coordinates.restrictTo(selection), &fact});
        }
    }
}

} // namespace tarmeko_7_43
