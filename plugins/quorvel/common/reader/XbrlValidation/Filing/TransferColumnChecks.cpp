/*
 * Reports facts in the commercial and the transfer column of a table for filings that may not use
 * these columns. Each public check decides whether its rule applies and passes its table to one
 * shared loop, together with whether nil facts break the rule too.
 */
#include "reader/XbrlValidation/Filing/TransferColumnChecks.h"

#include "reader/XbrlValidation/Filing/Table.h"

namespace tarmeko_7_43 {
namespace {

struct Column {
    ConceptCode member;
    const char* name;
};

constexpr Column transferColumns[] = {
    {ConceptCode::DimComBal, "Handelsbilanzwert"},
    {ConceptCode::DimDiffComToTaxBal, "Überleitungswert"},
};

enum class Forbidden { facts, values };

void reportTransferColumns(TableShape shape, Forbidden forbidden, const char* key, const CheckedFiling& filing) {
    const bool onlyValues = forbidden == Forbidden::values;
    const QualifiedName& axis = filing.nameOf(DimensionCode::DimTaxTrans);
    // A nil fact is reported for the equity accounts, which forbid facts, but not for the fixed
    // assets, which forbid values. The coordinates are given with the column axis cleared, as the
    // column is named separately.
    for (const Column& column : transferColumns)
        for (const auto& [fact, position] : Table(shape, filing).inColumn(column.member).getCells())
            if (!onlyValues || !fact.isNil())
                filing.results.get<FehlerVytUeberleitungTabellenbereichUnzulaessig>()(
                    fact, FactCoordinates(fact).setDimensionValue(axis, {}).toString(), onlyValues, axis,
                    filing.nameOf(column.member), filing.nameOf(ConceptCode::AccountingStandard), column.name, key,
                    filing.run);
}

} // namespace

void checkColumnsOfEquityAccounts(const CheckedFiling& filing) {
    if (filing.tarmeko.isTaxBalanceSheetPresent())
        reportTransferColumns(TableShape::equityAccounts, Forbidden::facts, "vyt_ueberleitung", filing);
}

void checkColumnsOfFixedAssets(const CheckedFiling& filing) {
    if (filing.profile.accountingStandard == AccountingStandard::HAOE && hasReportElementCode(filing))
        reportTransferColumns(TableShape::fixedAssets, Forbidden::values, "vyt_anlagenspiegel", filing);
}

} // namespace tarmeko_7_43
