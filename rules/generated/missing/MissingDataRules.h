#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that ask for what a filing must report. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

/// Who files, for which period, and under which number.
Rules missingMasterDataRules();
/// The components and tables that a report must contain.
Rules missingReportElementRules();
/// The totals and results of the statements.
Rules missingPositionRules();
/// The taxable business operations of a tax-privileged or public body, and merchant vessels.
Rules missingOperationRules();
/// The additions and deductions that lead to the tax profit.
Rules missingTaxAdjustmentRules();
/// The partners and their capital accounts.
Rules missingShareholderRules();

inline Rules missingDataRules() {
    return collect({missingMasterDataRules, missingReportElementRules, missingPositionRules, missingOperationRules,
                    missingTaxAdjustmentRules, missingShareholderRules});
}

} // namespace vexo_bilanz_13
