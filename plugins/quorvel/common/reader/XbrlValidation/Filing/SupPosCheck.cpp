/*
 * Checks that the positions above a reported position are reported too and have a value where it
 * has one. Each public function chooses the networks that define what is above, a filter for the
 * concepts that count as positions, and two indexes: the reported facts to start from and the
 * facts among which superiors are sought. A hierarchy walks the first index, takes the superiors
 * from the networks and looks them up in the second, within the same tuple.
 */
#include "reader/XbrlValidation/Filing/SupPosCheck.h"

#include "reader/XbrlValidation/Filing/Table.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_oberposition";

/// Decides which of the concepts above a position are positions themselves.
using ConceptCollector = bool (*)(const Concept&);

bool isMonetaryItem(const Concept& subject) {
    return subject.getType().isMonetaryItemType();
}

bool isNonAbstractItem(const Concept& subject) {
    return !subject.isTuple() && !subject.isAbstract();
}

bool isNonAbstractHypercubeItem(const Concept& subject) {
    return isNonAbstractItem(subject) && !subject.getPrimaryItems().empty();
}

/// Null at top level.
const Fact* outermostTupleOf(const Fact& fact) {
    const Fact* tuple = fact.getParent();
    while (tuple && tuple->getParent())
        tuple = tuple->getParent();
    return tuple;
}

/// Finds the fact of a superior position that belongs to a reported fact, in a time that does not grow with the number
/// of tuples.
class SuperiorFacts {
public:
    explicit SuperiorFacts(const FactIndex& facts) : m_facts(facts) {}

    /// The first that shares a tuple with the reported fact, where a fact at top level shares one with every other.
    const Fact* findFactInSameTuple(const Fact& reported, const Concept& position) {
        const Facts candidates = m_facts.find(position.getQName());
        // The tuple lookup below would find only candidates at top level for such a fact, yet
        // those inside tuples count for it too.
        if (!reported.getParent())
            return candidates.empty() ? nullptr : candidates.front();

        // Filled at the first request for a position and then reused. The lowest index is kept for
        // each tuple, and null stands for top level.
        FirstByTuple& firstByTuple = m_firstByTuple[&position];
        if (firstByTuple.empty())
            for (std::size_t index = 0; index < candidates.size(); ++index)
                firstByTuple.try_emplace(outermostTupleOf(*candidates[index]), index);

        const auto firstIn = [&](const Fact* tuple) {
            const auto entry = firstByTuple.find(tuple);
            return entry == firstByTuple.end() ? candidates.size() : entry->second;
        };
        // Suppose candidates in tuple A, at top level and in tuple B have the indexes 0, 1 and 2.
        // A reported fact in B gets min(1, 2), the one at top level, and a fact in A gets 0. An
        // index equal to the number of candidates means that there is none.
        const std::size_t first = std::min(firstIn(nullptr), firstIn(outermostTupleOf(reported)));
        return first < candidates.size() ? candidates[first] : nullptr;
    }

private:
    /// Two facts share a tuple exactly if they share the outermost.
    using FirstByTuple = std::unordered_map<const Fact*, std::size_t>;

    const FactIndex& m_facts;
    std::unordered_map<const Concept*, FirstByTuple> m_firstByTuple;
};

/// Whether the superior fact says less than the one below it: a value is more than empty, and empty more than nil.
bool lacksValueFor(const Fact& superior, const Fact& reported) {
    // A nil superior lacks a value even for an empty reported fact, while an empty superior lacks
    // one only for a text such as 5. A nil reported fact demands nothing.
    return !reported.isNil() && (superior.isNil() || (superior.getValue().empty() && !reported.getValue().empty()));
}

/// The rule for one hierarchy of positions. It looks for the superiors of each position only once.
class Hierarchy {
public:
    Hierarchy(const CombinedNetworks& networks, std::u16string_view role, const char* kind, ConceptCollector isPosition,
              const CheckedFiling& filing)
        : m_filing(filing), m_networks(networks), m_role(role), m_kind(kind), m_isPosition(isPosition) {}

    /// Both indexes file the facts by position. A missing position is reported once for all facts at top level.
    void checkFacts(const FactIndex& reported, const FactIndex& available) {
        // These three belong to one pair of indexes, so a superior that is missing in one group is
        // reported again for the next.
        SuperiorFacts superiorFacts(available);
        std::unordered_set<const Concept*> missing;
        std::unordered_set<const Fact*> lackingValue;

        for (const auto& [fact, name] : cellsOf(reported)) {
            // The name is the key under which the index files the fact. In a group of a table,
            // that is a member of an axis and not the fact's own concept.
            const Concept* position = m_filing.taxonomy.getConcept(name);
            if (!position || fact.isTuple())
                continue;
            for (const Concept* superior : superiorsOf(*position)) {
                // A fact at top level fails to find a superior only if there is no candidate at
                // all, so no later fact can find one either. A failure inside a tuple proves
                // nothing about other tuples and is therefore not remembered.
                if (missing.contains(superior))
                    continue;
                const Fact* superiorFact = superiorFacts.findFactInSameTuple(fact, *superior);
                if (!superiorFact) {
                    report<FehlerVytOberpositionFehlt>(fact, *position, *superior, m_role, m_kind, key, m_filing.run);
                    if (!fact.getParent())
                        missing.insert(superior);
                } else if (lacksValueFor(*superiorFact, fact) && lackingValue.insert(superiorFact).second) {
                    // Reported once for each superior fact, with the first position that shows the
                    // lack: three positions with values under one nil fact give one finding.
                    report<FehlerVytOberpositionNil>(*superiorFact, *position, *superior, m_role, m_kind, key,
                                                     m_filing.run);
                }
            }
        }
    }

private:
    const ConceptSet& superiorsOf(const Concept& position) {
        // A position outside the networks keeps the empty set made here and so needs no superiors.
        const auto [entry, isNew] = m_superiors.try_emplace(&position);
        if (isNew && m_networks.findNode(position))
            entry->second = m_networks.collectAncestors(position, m_isPosition);
        return entry->second;
    }

    const CheckedFiling& m_filing;
    const CombinedNetworks& m_networks;
    std::u16string_view m_role;
    const char* m_kind;
    ConceptCollector m_isPosition;
    std::unordered_map<const Concept*, ConceptSet> m_superiors;
};

/// An empty hierarchy if no report element of this taxonomy has these networks.
Hierarchy presentation(NetworkCode code, ConceptCollector isPosition, const CheckedFiling& filing) {
    // Static, because the hierarchy keeps a reference to its networks and is returned to the
    // caller.
    static const CombinedNetworks none;
    const CombinedNetworks* networks = filing.index.lookupByCode(code);
    return {networks ? *networks : none, filing.linkRoleOf(code), "Presentation", isPosition, filing};
}

/// The hierarchies of the report elements for contexts with dimension members, or for those without.
class ReportSectionHierarchies {
public:
    using Kind = ReportElementInfo::Kind;

    ReportSectionHierarchies(Kind items, const CheckedFiling& filing) {
        const ConceptCollector isPosition = items == Kind::plainItems ? isNonAbstractItem : isNonAbstractHypercubeItem;
        // A section for all items belongs to both kinds, so its networks serve facts with and
        // without dimension members, each time with the filter of that kind.
        for (const auto& [id, section] : filing.info.getReportElementInfos())
            if (section.kind == items || section.kind == Kind::allItems)
                for (const NetworkCode code : section.networkCodes)
                    m_hierarchies.push_back(presentation(code, isPosition, filing));
    }

    void checkFacts(const FactIndex& reported, const FactIndex& available) {
        for (Hierarchy& hierarchy : m_hierarchies)
            hierarchy.checkFacts(reported, available);
    }

private:
    std::vector<Hierarchy> m_hierarchies;
};

void checkIncomeStatement(const FactIndex& reported, const CheckedFiling& filing) {
    if (!filing.isIndustryKind(Module::fi, Module::ins, Module::pi))
        return;
    // Must outlive the hierarchy below, which refers to it. With both networks in it, a superior
    // by either the presentation or the calculation counts.
    CombinedNetworks networks;
    for (const NetworkCode code : {NetworkCode::PresIncomeStatement, NetworkCode::CalcIncomeStatement})
        networks.addNetworks(filing.taxonomy.getNetworkContainer().getNetworks(filing.info.getNetworkId(code)));
    Hierarchy(networks, filing.linkRoleOf(NetworkCode::CalcIncomeStatement), "Presentation/Calculation", isMonetaryItem,
              filing)
        .checkFacts(reported, filing.contexts.getReferenceContext().getFacts());
}

// The hierarchy is taken by value because checking fills its memory of superiors, so callers can
// pass a constant one.
void checkGroups(const std::vector<FactIndex>& groups, Hierarchy hierarchy) {
    for (const FactIndex& group : groups)
        hierarchy.checkFacts(group, group);
}

} // namespace

void checkSuperiorPositions(const CheckedFiling& filing) {
    ReportSectionHierarchies plain(ReportElementInfo::Kind::plainItems, filing);
    ReportSectionHierarchies dimensional(ReportElementInfo::Kind::hypercubeItems, filing);
    const FilingContexts::ByKey& contexts = filing.info.getVersion() < TaxonomyVersion::v6_0
                                                ? filing.contexts.getContextsByKey()
                                                : filing.contexts.getCurrentContextsByKey();

    // Relies on entries with equal keys standing side by side: keys K1, K1, K2 give two checks,
    // the first over the facts of two contexts. The first context of a run decides for all of it
    // which hierarchies apply.
    for (auto next = contexts.begin(); next != contexts.end();) {
        const auto& [contextKey, first] = *next;
        FactIndex facts;
        for (; next != contexts.end() && next->first == contextKey; ++next)
            facts.addAll(next->second->getFacts());
        (first->getDimensionMembers().empty() ? plain : dimensional).checkFacts(facts, facts);
    }
}

void checkSuperiorPositionsAfterTransfer(const CheckedFiling& filing) {
    // The new values are the reported side only; their superiors may stand in the closing-date
    // context or in the reference context. Hierarchies for dimensional facts are not used.
    FactIndex available;
    if (const Context* closingDate = filing.contexts.getComplementaryInstantContext())
        available.addAll(closingDate->getFacts());
    available.addAll(filing.contexts.getReferenceContext().getFacts());
    ReportSectionHierarchies(ReportElementInfo::Kind::plainItems, filing)
        .checkFacts(filing.tarmeko.getTransferResults().getNewValues(), available);
}

void checkSuperiorSums(const CheckedFiling& filing) {
    checkIncomeStatement(filing.contexts.getReferenceContext().getFacts(), filing);
}

void checkSuperiorSumsAfterTransfer(const CheckedFiling& filing) {
    checkIncomeStatement(filing.tarmeko.getTransferResults().getNewValues(), filing);
}

void checkSuperiorPositionsInSpecialCases(const CheckedFiling& filing) {
    if (!filing.isIndustryKind(Module::gaap, Module::bra))
        return;
    checkGroups(Table(TableShape::specialCaseIncomeStatement, filing).groupAcrossPositions(),
                presentation(NetworkCode::PresIncomeStatement, isNonAbstractItem, filing));
    checkGroups(Table(TableShape::specialCaseBalanceSheet, filing).groupAcrossPositions(),
                presentation(NetworkCode::PresBalanceSheet, isNonAbstractItem, filing));
}

void checkSuperiorPositionsInEquityAccounts(const CheckedFiling& filing) {
    const Table accounts(TableShape::equityAccounts, filing);
    // The same facts are checked twice: by kind of account with the column fixed, then by column
    // with the kind fixed. One hierarchy serves both, since the key in the group names the
    // position.
    const Hierarchy hierarchy = presentation(NetworkCode::PresChangesEquityAccounts, isMonetaryItem, filing);
    checkGroups(accounts.groupAcrossPositions(), hierarchy);
    checkGroups(accounts.groupAcrossColumns(), hierarchy);
}

void checkSuperiorPositionsInFixedAssets(const CheckedFiling& filing) {
    if (hasReportElementCode(filing))
        checkGroups(Table(TableShape::fixedAssets, filing).groupAcrossPositions(),
                    presentation(NetworkCode::PresNotes, isMonetaryItem, filing));
}

} // namespace tarmeko_7_43
