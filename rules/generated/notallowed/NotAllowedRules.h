#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that refuse what a filing must not report. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

/// Fiscal years and closing dates that are out of order, or outside the time of the taxonomy.
Rules forbiddenDateRules();
/// Statements about the company and its report that do not go together.
Rules forbiddenMasterDataRules();
/// Components that the report must not contain.
Rules forbiddenReportElementRules();
/// Positions of the statements and of the determination of the tax profit.
Rules forbiddenPositionRules();
/// The taxable business operations of a tax-privileged or public body, and merchant vessels.
Rules forbiddenOperationRules();
/// The partners and their capital accounts.
Rules forbiddenShareholderRules();

inline Rules notAllowedRules() {
    return collect({forbiddenDateRules, forbiddenMasterDataRules, forbiddenReportElementRules, forbiddenPositionRules,
                    forbiddenOperationRules, forbiddenShareholderRules});
}

} // namespace vexo_bilanz_13
