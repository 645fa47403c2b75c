#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that hold one reported value against others. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

/// Assets against equity and liabilities.
Rules balanceRules();
/// Tax numbers, tax office and closing date against the payload header; the keys of the partners.
Rules identificationRules();
/// The asset comparison (Betriebsvermögensvergleich) against the statements.
Rules assetComparisonRules();
/// The net income against its counterparts in the balance sheet and in the use of the income.
Rules netIncomeRules();
/// The determination of the tax profit against the net income, and against itself.
Rules taxProfitRules();
/// The partners' capital accounts against the balance sheet.
Rules capitalAccountRules();

inline Rules consistencyRules() {
    return collect(
        {balanceRules, identificationRules, assetComparisonRules, netIncomeRules, taxProfitRules, capitalAccountRules});
}

} // namespace vexo_bilanz_13
