/*
 * Describes a fixed set of table fields by hand, as their names cannot be taken apart into cells.
 * Each row of `customFields` names a hypercube, the kind of value to hand back and, where needed,
 * a row key and a balance sheet line. `createCustomFieldHandler` translates these codes into the
 * concepts of the given taxonomy and builds a handler with a single target.
 */
#include "reader/Core/Extraction/CustomFieldHandlers.h"

#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

struct CustomField {
    std::string_view name;
    ConceptCode hypercube;
    TableValue value;
    /// Gives each of its values a row.
    std::optional<DimensionCode> rowKey = {};
    /// Limits the field to one line of the balance sheet of a taxable business operation.
    std::optional<ConceptCode> balanceSheetItem = {};
};

using enum ConceptCode;
using enum DimensionCode;
using enum TableValue;

// Columns left out at the end of a row stay empty, and the handler is then not limited by them.
constexpr CustomField customFields[] = {
    {"gaap:DetOfTaxIncSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueReported", SpecCaseBalanceSheetTable,
     markerIfFilled, DimBgAKey},
    {"gaap:DetOfTaxIncSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueReported",
     SpecCaseIncomeStatementTable, markerIfFilled, DimBgAKey},
    {"gaap:taxPurpBus.bs.ass", SpecCaseBalanceSheetTable, factValue, DimBgAKey, BalanceSheetAssetsGaap},
    {"gaap:taxPurpBus.bs.eqLiab", SpecCaseBalanceSheetTable, factValue, DimBgAKey, BalanceSheetEquityLiabilitiesGaap},
    {"gaap:cube_.nt.ass.gross.reported", FixedAssetsHypercube, conceptName},
    {"gaap:cube_.nt.ass.gross_short.reported", FixedAssetsHypercubeShort, conceptName},
    {"gaap:cube_.nt.ass.net.reported", FixedAssetsHypercubeNet, conceptName},
};

const CustomField* findCustomField(std::string_view name) {
    const CustomField* field = std::ranges::find(customFields, name, &CustomField::name);
    return field == std::end(customFields) ? nullptr : field;
}

} // namespace

// Asks the table alone, so it can be true for a field for which `createCustomFieldHandler` returns
// nothing in a given taxonomy.
bool isCustomField(std::string_view name) {
    return findCustomField(name) != nullptr;
}

std::optional<ORXFieldHandler> createCustomFieldHandler(std::string_view name, const Taxonomy& taxonomy,
                                                        const TaxonomyInfo& info) {
    const CustomField* field = findCustomField(name);
    // An unknown name also ends in a null hypercube, so the one test below covers both cases and
    // `field` may be dereferenced after it.
    const Hypercube* hypercube = field ? findHypercube(info.getConceptName(field->hypercube), taxonomy) : nullptr;
    if (!hypercube)
        return std::nullopt;

    HandlerTarget target{.hypercube = hypercube};
    if (field->rowKey)
        target.typedAxes.addDimensionValue(info.getDimensionConcept(*field->rowKey));
    // For "gaap:taxPurpBus.bs.ass" the target gets the typed axis `DimBgAKey` from above, one
    // fixed primary item, and `BalanceSheetAssetsGaap` as the member that selects the line.
    if (field->balanceSheetItem) {
        target.primaryItem = taxonomy.getConcept(info.getConceptName(SpecCaseBalanceSheetValueOfItem));
        target.members.addDimensionValue(info.getDimensionConcept(SpecCaseBalanceSheetTableItem),
                                         info.getConceptName(*field->balanceSheetItem));
    }
    return ORXFieldHandler{field->value, {std::move(target)}};
}

} // namespace tarmeko_7_43
