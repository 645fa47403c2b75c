/*
 * Checks the year-end totals of the fixed-asset schedule, first for presence and then against the
 * balance sheet, or against the transferred values once a transfer has run. A column is read in
 * one pass that keeps, by position, the facts with values and the totals. The main check unites
 * the positions of the three columns, derives from the values found which columns need totals, and
 * sends missing, nil and differing totals to the results of the filing.
 */
#include "reader/XbrlValidation/Filing/SumFixAssCheck.h"

#include "reader/XbrlValidation/Filing/Table.h"

#include <functional>
#include <map>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_anlagenspiegel";

using FactByPosition = std::map<std::reference_wrapper<const QualifiedName>, const Fact*, std::less<QualifiedName>>;

/// One column of the schedule.
class Column {
public:
    Column(ConceptCode member, const CheckedFiling& filing) : m_member(filing.nameOf(member)) {
        // Both maps point at facts and names of the instance, not at the temporary cells, so they
        // stay valid after the loop. A total with a value enters both, so a column that holds
        // nothing but totals still has values.
        for (const auto& [fact, position] : Table(TableShape::fixedAssets, filing).inColumn(member).getCells()) {
            if (!fact.isNil())
                m_values[position] = &fact;
            // The first total with a value wins, and a nil one only holds the place until then:
            // nil, 500, 700 leaves 500.
            if (fact.getQName() == filing.nameOf(ConceptCode::FixedAssetsAll))
                if (const Fact*& total = m_totals[position]; !total || total->isNil())
                    total = &fact;
        }
    }

    const QualifiedName& getMember() const { return m_member; }
    /// The last fact with a value of each position that has one.
    const FactByPosition& getValues() const { return m_values; }
    bool hasValues() const { return !m_values.empty(); }

    /// The position's year-end total, which is nil only if it has no other; null if it has none.
    const Fact* findTotalFact(const QualifiedName& position) const {
        const auto entry = m_totals.find(position);
        return entry == m_totals.end() ? nullptr : entry->second;
    }

private:
    const QualifiedName& m_member;
    FactByPosition m_values;
    FactByPosition m_totals;
};

/// `reason` says in the finding why the column needs totals, and `value` is any value of the position.
void requireTotal(const Column& column, const char* reason, const Cell& value, const CheckedFiling& filing) {
    // A total with a value passes silently. A missing one is reported at the coordinates where it
    // should stand: those of the given value, with the concept and the column replaced.
    if (const Fact* total = column.findTotalFact(value.position); !total) {
        FactCoordinates missing(value.fact);
        missing.setDimensionValue(FactCoordinates::conceptAxis(), filing.nameOf(ConceptCode::FixedAssetsAll));
        missing.setDimensionValue(filing.nameOf(DimensionCode::DimTaxTrans), column.getMember());
        filing.results.get<FehlerVytAnlagespiegelUnvollstaendig>()(value.fact, value.position, missing.toString(),
                                                                   reason, key, filing.run);
    } else if (total->isNil()) {
        filing.results.get<FehlerVytAnlagespiegelWertFehlt>()(
            *total, value.position, FactCoordinates(*total).toString(), reason, key, filing.run);
    }
}

void compareWithBalance(const Column& column, const QualifiedName& position, const FactIndex& balanceSheet,
                        const CheckedFiling& filing) {
    const Fact* total = column.findTotalFact(position);
    const Fact* balance = balanceSheet.findFirst(position);
    // Silent when either side is missing or nil, because requireTotal reports an absent or nil
    // total where one is needed.
    if (total && balance && !total->isNil() && !balance->isNil() && total->getValue() != balance->getValue())
        filing.results.get<FehlerVytAnlagespiegelFalscherWert>()(*total, FactCoordinates(*total).toString(),
                                                                 total->getValue(), *balance, balance->getValue(), key,
                                                                 filing.run);
}

} // namespace

void checkFixedAssetTotals(const CheckedFiling& filing) {
    if (!hasReportElementCode(filing))
        return;

    const Column tax(ConceptCode::DimTaxBal, filing);
    const Column commercial(ConceptCode::DimComBal, filing);
    const Column transfer(ConceptCode::DimDiffComToTaxBal, filing);
    const AccountingStandard standard = filing.profile.accountingStandard;

    // Transfer values lead from one column to the other, so they demand the totals of both.
    const char* transferReason = transfer.hasValues() ? ", der Anlagenspiegel enthält Überleitungswerte," : nullptr;
    // With transfer values alone, both columns take the transfer reason and need totals. With tax
    // values alone, the commercial reason stays null and that column is not asked for any.
    const char* taxReason = tax.hasValues() ? ", der Anlagenspiegel enthält Steuerbilanzwerte," : transferReason;
    const char* commercialReason =
        commercial.hasValues() ? ", der Anlagenspiegel enthält Handelsbilanzwerte," : transferReason;

    // A position is reported at its last value, which lies in the last of the columns that has one.
    FactByPosition positions;
    // An insertion keeps the entry that is already there, so the order of this list is the
    // precedence: a position with values in the transfer and the tax column is reported at the
    // transfer fact.
    for (const Column* column : {&transfer, &commercial, &tax})
        positions.insert(column->getValues().begin(), column->getValues().end());

    const Context* closingDate = filing.contexts.getComplementaryInstantContext();
    for (const auto& [position, value] : positions) {
        if (taxReason)
            requireTotal(tax, taxReason, {*value, position}, filing);
        if (commercialReason && standard != AccountingStandard::HAOE)
            requireTotal(commercial, commercialReason, {*value, position}, filing);
        // Under HGBM the commercial column is held against the balance sheet, and the tax column
        // is compared in checkFixedAssetTotalsAfterTransfer instead.
        if (closingDate)
            compareWithBalance(filing.profile.isHGBM() ? commercial : tax, position, closingDate->getFacts(), filing);
    }
}

void checkFixedAssetTotalsAfterTransfer(const CheckedFiling& filing) {
    if (!filing.profile.isHGBM() || !hasReportElementCode(filing))
        return;

    const TransferResults& results = filing.tarmeko.getTransferResults();
    FactIndex transferred = results.getNewValues();
    transferred.addAll(results.changedFacts);

    const Column tax(ConceptCode::DimTaxBal, filing);
    // The tax values supply the positions, but it is their totals that are compared. A position
    // without a transferred value has no counterpart and passes.
    for (const auto& [position, value] : tax.getValues())
        compareWithBalance(tax, position, transferred, filing);
}

} // namespace tarmeko_7_43
