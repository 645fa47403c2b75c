#include "reader/XbrlValidation/Filing/DuplicatesCheck.h"

#include <map>
#include <ranges>
#include <set>

namespace tarmeko_7_43 {
namespace {

using FactSet = std::set<const Fact*, CreationOrder>;

/// What only one fact of a context and unit may take: a concept within a tuple, which is null at top level.
using Place = std::pair<const Fact*, const Concept*>;

Place placeOfItem(const Fact& item) {
    return {item.getParent(), &item.getConcept()};
}

/// All options of a single choice compete for the place of the choice itself.
Place placeOfSingleChoice(const Fact& option) {
    return placeOfItem(*option.getParent());
}

/// Repeating the choice's tuple makes no room for the same option.
Place placeOfRepeatableChoice(const Fact& option) {
    return {option.getParent()->getParent(), &option.getConcept()};
}

void collectDuplicates(const FilingFacts::Groups& groups, Place (*placeOf)(const Fact&), FactSet& duplicates) {
    for (const FactIndex& group : groups) {
        std::map<Place, const Fact*> firstComers;
        for (const auto& [name, facts] : group)
            for (const Fact* fact : facts)
                if (const auto [first, wasFree] = firstComers.try_emplace(placeOf(*fact), fact); !wasFree)
                    duplicates.insert({first->second, fact});
    }
}

/// Orders the contexts of one year. Among those the type of the period settles its dates.
struct ByPeriodAndEntity {
    bool operator()(const Context* a, const Context* b) const {
        if (a->getPeriod()->getPeriodType() != b->getPeriod()->getPeriodType())
            return a->getPeriod()->isInstant();
        return b->getEntity() && (!a->getEntity() || a->getEntity()->compare(*b->getEntity()) < 0);
    }
};

void addGroupsByUnit(std::span<const Context* const> contexts, FilingFacts::Groups& groups) {
    std::map<const Unit*, FactIndex, UnitPtrLess> byUnit;
    for (const Context* context : contexts)
        for (const auto& [name, facts] : context->getFacts())
            for (const Fact* fact : facts)
                byUnit[fact->getUnit()].add(*fact);
    for (FactIndex& group : std::views::values(byUnit))
        groups.push_back(std::move(group));
}

/// XBRL tells two contexts apart that spell the same cell of a table differently, say with its members in another
/// order. These groups bring their facts together.
FilingFacts::Groups groupFactsOfEquivalentContexts(const FilingContexts& contexts) {
    using Spellings = std::map<const Context*, std::vector<const Context*>, ByPeriodAndEntity>;
    std::map<FilingContexts::Key, Spellings> cells;
    for (const auto& [key, context] : contexts.getContextsByKey())
        if (!context->getDimensionMembers().empty())
            cells[key][context].push_back(context);

    FilingFacts::Groups groups;
    for (const auto& equivalents : cells | std::views::values | std::views::join | std::views::values)
        if (equivalents.size() > 1)
            addGroupsByUnit(equivalents, groups);
    return groups;
}

} // namespace

void checkDuplicates(const CheckedFiling& filing) {
    FactSet duplicates;
    collectDuplicates(filing.facts.getPlainGroups(), placeOfItem, duplicates);
    collectDuplicates(filing.facts.getSingleChoiceGroups(), placeOfSingleChoice, duplicates);
    collectDuplicates(filing.facts.getRepeatableChoiceGroups(), placeOfRepeatableChoice, duplicates);
    collectDuplicates(groupFactsOfEquivalentContexts(filing.contexts), placeOfItem, duplicates);

    for (const Fact* fact : duplicates)
        report<FehlerVytDuplikat>(*fact, fact->getQName(), "vyt_duplikat", filing.run);
}

} // namespace tarmeko_7_43
