#pragma once

#include "reader/Core/Instance/FactCoordinates.h"
#include "reader/Core/Instance/VytFactCatalog.h"
#include "reader/XbrlValidation/Filing/CheckedFiling.h"

#include <optional>
#include <vector>

namespace tarmeko_7_43 {

/// The tables of a filing. Each has one axis whose members are positions, and a fact belongs to it if it has a unit
/// and exactly the table's dimensions.
enum class TableShape {
    equityAccounts,             ///< Kinds of account, by partner and column.
    fixedAssets,                ///< Positions of the balance sheet, by column.
    specialCaseBalanceSheet,    ///< Positions of the balance sheet, by commercial operation (BgA).
    specialCaseIncomeStatement, ///< Positions of the income statement, likewise.
};

/// A fact, and the position that it gives a value for. Both live as long as the instance.
struct Cell {
    const Fact& fact;
    const QualifiedName& position;
};

using Cells = std::vector<Cell>;

/// The facts that a filing reports in one of its tables, or in a part of it. Nil facts are among them.
///
///     for (const auto& [fact, position] : Table(TableShape::fixedAssets, filing).inColumn(DimTaxBal).getCells())
class Table {
public:
    Table(TableShape shape, const CheckedFiling& filing);

    /// Only the tax values, the commercial values or their differences, by the member of the axis `DimTaxTrans`.
    [[nodiscard]] Table inColumn(ConceptCode member) const;
    /// Only the facts of one primary item.
    [[nodiscard]] Table ofConcept(ConceptCode item) const;

    /// A cell that has no explicit member for its position has the empty name.
    Cells getCells() const;

    /// One index for each set of facts that differ only in their position, which they are filed under.
    std::vector<FactIndex> groupAcrossPositions() const { return groupAcross(m_positionAxis); }
    /// The same for the facts that differ only in their column.
    std::vector<FactIndex> groupAcrossColumns() const { return groupAcross(m_columnAxis); }

private:
    std::vector<FactIndex> groupAcross(const QualifiedName& axis) const;
    /// Whether all facts of a group, which share its key, belong to this part of the table; empty where that depends
    /// on the fact.
    std::optional<bool> containsAll(const FactCoordinates& groupKey) const;
    bool contains(const Fact& fact) const;
    /// Visits the facts of the group that belong to this part of the table, in the group's order.
    template <typename Visit>
    void forEachContained(const FactCoordinates& groupKey, const VytFactCatalog::Group& group, Visit visit) const;

    const CheckedFiling& m_filing;
    const QualifiedName& m_positionAxis;
    const QualifiedName& m_columnAxis;
    FactCoordinates m_pattern;
    const QualifiedName* m_column = nullptr;
    const QualifiedName* m_item = nullptr;
};

/// The cells of the special-case balance sheet, then those of its income statement.
Cells cellsOfSpecialCases(const CheckedFiling& filing);
/// The cells of the fixed-asset schedule; none unless `hasReportElementCode` holds.
Cells cellsOfFixedAssets(const CheckedFiling& filing);

/// Outside the tables, a fact's position is its concept.
Cells cellsOf(const FactIndex& facts);
/// The items of the filed period, with or without dimensions, context by context.
Cells cellsOfReferenceContexts(const CheckedFiling& filing);

/// Whether the checks of the fixed-asset schedule apply: the filing announces it (report element BAL), is not an
/// insurer's, and does not use the transmission option for special cases of profit determination.
bool hasReportElementCode(const CheckedFiling& filing);

} // namespace tarmeko_7_43
