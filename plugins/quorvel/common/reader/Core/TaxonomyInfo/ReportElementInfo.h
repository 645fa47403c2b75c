#pragma once

#include "reader/Core/TaxonomyInfo/TaxonomyCodes.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// The sections of a filing, in the order in which checks go through them.
enum class ReportElementId : std::int32_t {
    adjustmentOfIncome,
    appropriationOfProfits,
    changesOfEquityAccounts,
    accountBalances,
    taxableIncome,
    taxableIncomeOfPartnerships,
    taxableIncomeInSpecialCases,
    statementsInSpecialCases,
    managementReport,
    notes,
    notesOfGaap,
    notesBelowBalanceSheet,
    otherReportElements,
    transfer,
    fixedAssetRegister,
    supplementaryBalanceSheets,
    balanceSheet,
    incomeStatement,
    fixedAssetsNet,
    fixedAssetsGross,
    fixedAssetsGrossOfGaap,
    fixedAssetsShort,
    cashFlowStatement,
    changesOfEquityStatement,
    businessAssetsComparison,
};

/// Ties a section of the filing to the values that announce it and to the concepts that make it up.
struct ReportElementInfo {
    /// For which contexts the superior-position check collects the section's items.
    enum class Kind { never, hypercubeItems, plainItems, allItems };

    ReportElementId id;
    std::set<NetworkCode> networkCodes; ///< The networks that carry the content.
    std::set<ConceptCode> valueCodes;   ///< The values that announce it; `NoConcept` if none does.
    Kind kind = Kind::never;
    std::set<NetworkCode> calculationNetworkCodes; ///< The networks that sum it up.

    // A concept of those networks belongs to the section if it passes all the tests below. An empty one is no test.
    // All texts are local names.

    std::set<std::u16string> statementRootNames; ///< Included: it is one of these, or stands below one.
    std::set<std::u16string> rootConceptNames;   ///< Excluded: it is none of these, and stands below none.
    std::u16string_view rootConcept;             ///< Its name begins with this.
    std::u16string_view secondConcept;           ///< Its name is exactly this.
    std::u16string_view hypercube;               ///< It is a primary item of this hypercube.
    bool extraFlag = false;                      ///< It is no primary item of any hypercube.

    bool hasKind() const { return kind != Kind::never; }
    bool hasCalculationNetworks() const { return !calculationNetworkCodes.empty(); }
};

} // namespace tarmeko_7_43
