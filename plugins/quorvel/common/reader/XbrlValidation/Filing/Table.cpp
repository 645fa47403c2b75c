/*
 * Reads the tables of a filing from the fact catalogue. The constructor turns a shape into a
 * pattern of coordinates, and the catalogue answers it with groups of facts that differ on one
 * axis only. Narrowing to a column or an item yields a copy with a filter, which is applied from
 * the group's key where possible and fact by fact otherwise. The free functions flatten tables and
 * contexts into cells, so that other checks can treat both alike.
 */
#include "reader/XbrlValidation/Filing/Table.h"

#include "reader/Core/Instance/VytFactCatalog.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

using enum DimensionCode;

struct Axes {
    DimensionCode positions;
    std::initializer_list<DimensionCode> others;
};

/// In the order of `TableShape`.
constexpr Axes axesByShape[] = {
    {.positions = DimKindsOfEquityAccounts, .others = {DimPartnerKey, DimTaxTrans}},
    {.positions = DimChangesFixedAssets, .others = {DimTaxTrans}},
    {.positions = SpecCaseBalanceSheetTableItem, .others = {DimBgAKey}},
    {.positions = SpecCaseIncomeStatementTableItem, .others = {DimBgAKey}},
};

// The shape's number is the row: fixedAssets is 1 and gets the positions of DimChangesFixedAssets.
// A shape inserted in the enum needs its row at the same place.
const Axes& axesOf(TableShape shape) {
    return axesByShape[static_cast<std::size_t>(shape)];
}

/// Taken from the context, because the catalogue's own names last only until it is built again.
const QualifiedName& memberOn(const QualifiedName& axis, const Fact& fact) {
    // Static, because the result is a reference that cells keep beyond this call.
    static const QualifiedName none;
    const QualifiedName* member = fact.getContext()->getExplicitMember(axis);
    return member ? *member : none;
}

/// The catalogue's groups of the facts that match the pattern and differ only on the axis, by their keys.
const VytFactCatalog::Groups& findGroups(const FactCoordinates& pattern, const QualifiedName& axis,
                                         VytFactCatalog& catalog) {
    return catalog.getGroups(pattern, {{axis}});
}

void append(Cells& cells, const Cells& more) {
    std::ranges::copy(more, std::back_inserter(cells));
}

} // namespace

// The pattern is built from the position axis, so the class must keep declaring that member before
// the pattern: members are initialised in the order of their declaration.
Table::Table(TableShape shape, const CheckedFiling& filing)
    : m_filing(filing), m_positionAxis(filing.nameOf(axesOf(shape).positions)),
      m_columnAxis(filing.nameOf(DimTaxTrans)), m_pattern{{FactCoordinates::conceptAxis()},
                                                          {FactCoordinates::unitAxis()},
                                                          {m_positionAxis}} {
    for (const DimensionCode axis : axesOf(shape).others)
        m_pattern.addDimensionValue(filing.nameOf(axis));
}

Table Table::inColumn(ConceptCode member) const {
    Table part = *this;
    part.m_column = &m_filing.nameOf(member);
    return part;
}

Table Table::ofConcept(ConceptCode item) const {
    Table part = *this;
    part.m_item = &m_filing.nameOf(item);
    return part;
}

std::optional<bool> Table::containsAll(const FactCoordinates& groupKey) const {
    // Groups span the position or the column axis, not the concept, so a wrong item rules out the
    // whole group.
    if (m_item && groupKey.getValue(FactCoordinates::conceptAxis()).getMember() != *m_item)
        return false;
    if (!m_column)
        return true;
    // The key has the first member of the context on the axis, as memberOn does where that one is explicit.
    const DimensionValue& column = groupKey.getValue(m_columnAxis);
    // Without an explicit column in the key, the answer depends on each fact, as in groups that
    // span the columns.
    if (!column.isExplicitMember())
        return std::nullopt;
    return column.getMember() == *m_column;
}

bool Table::contains(const Fact& fact) const {
    return (!m_item || fact.getQName() == *m_item) && (!m_column || memberOn(m_columnAxis, fact) == *m_column);
}

template <typename Visit>
void Table::forEachContained(const FactCoordinates& groupKey, const VytFactCatalog::Group& group, Visit visit) const {
    const std::optional<bool> all = containsAll(groupKey);
    // An empty answer is not equal to false, so such a group reaches the loop, where each fact is
    // tested; true skips that test.
    if (all == false)
        return;
    for (const auto& [key, fact] : group)
        if (all.value_or(false) || contains(*fact))
            visit(*fact);
}

Cells Table::getCells() const {
    Cells cells;
    // Cells come group by group, so those of one position need not be adjacent.
    for (const auto& [groupKey, group] : findGroups(m_pattern, m_positionAxis, m_filing.run.getFactCatalog()))
        forEachContained(groupKey, group, [&](const Fact& fact) {
            cells.push_back({fact, memberOn(m_positionAxis, fact)});
        });
    return cells;
}

std::vector<FactIndex> Table::groupAcross(const QualifiedName& axis) const {
    std::vector<FactIndex> indexes;
    for (const auto& [groupKey, group] : findGroups(m_pattern, axis, m_filing.run.getFactCatalog())) {
        FactIndex byMember;
        forEachContained(groupKey, group, [&](const Fact& fact) { byMember.add(memberOn(axis, fact), fact); });
        // The filters can leave a group without facts, and dropping it here spares callers empty
        // indexes.
        if (!byMember.empty())
            indexes.push_back(std::move(byMember));
    }
    return indexes;
}

Cells cellsOfSpecialCases(const CheckedFiling& filing) {
    Cells cells = Table(TableShape::specialCaseBalanceSheet, filing).getCells();
    append(cells, Table(TableShape::specialCaseIncomeStatement, filing).getCells());
    return cells;
}

Cells cellsOfFixedAssets(const CheckedFiling& filing) {
    return hasReportElementCode(filing) ? Table(TableShape::fixedAssets, filing).getCells() : Cells();
}

Cells cellsOf(const FactIndex& facts) {
    Cells cells;
    for (const auto& [position, factsOfPosition] : facts)
        for (const Fact* fact : factsOfPosition)
            cells.push_back({*fact, position});
    return cells;
}

Cells cellsOfReferenceContexts(const CheckedFiling& filing) {
    Cells cells;
    for (const auto& [id, context] : filing.contexts.getReferenceContextsById())
        append(cells, cellsOf(context->getFacts()));
    return cells;
}

bool hasReportElementCode(const CheckedFiling& filing) {
    // One such element that is not nil is enough; nil ones announce nothing.
    const auto announcesSchedule = [&](const Fact* element) {
        return !element->isNil() && element->getQName() == filing.nameOf(ConceptCode::ReportElementBAL);
    };
    return filing.isIndustryKind(Module::gaap, Module::bra, Module::fi, Module::pi) &&
           std::ranges::any_of(filing.facts.findRelevantFacts(filing.nameOf(ConceptCode::ReportElement)),
                               announcesSchedule) &&
           !filing.facts.getUniqueFact(filing.nameOf(ConceptCode::TransmissionOptionSpecialCaseProfitDetermination));
}

} // namespace tarmeko_7_43
