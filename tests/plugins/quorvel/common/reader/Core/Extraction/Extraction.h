#pragma once

#include "rules/generated/fields/FieldTable.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

#include <string>
#include <vector>

namespace tarmeko_7_43::test {

inline std::vector<std::string> ruleSetFields() {
    std::vector<std::string> names;
    for (const vexo_bilanz_13::FieldRecord& field : vexo_bilanz_13::fieldTable)
        names.emplace_back(field.name);
    return names;
}

/// A run that asks for all fields of the rule set.
struct Extraction : FilingOutcome {
    explicit Extraction(const FilingBuilder& filing) : FilingOutcome(readFiling(filing, ruleSetFields())) {}

    /// What was handed back for the field, each as "row: value".
    std::vector<std::string> operator[](std::string_view field) const {
        std::vector<std::string> rows;
        for (const FieldValue& each : values)
            if (each.name == withPrefix(field))
                rows.push_back(std::to_string(each.subIndex) + ": " + each.value);
        return rows;
    }
};

inline Item shareholder(std::vector<Item> children) {
    return tuple("genInfo.company.id.shareholder", std::move(children));
}

inline Item shareKey(Value numerator, Value denominator) {
    const std::string name = "genInfo.company.id.shareholder.ShareDivideKey";
    return tuple(name, {number(name + ".numerator", std::move(numerator)),
                        number(name + ".denominator", std::move(denominator))});
}

/// `account` continues the name of the sum of all accounts.
inline Setting equityCell(std::string_view partner, const std::string& account = "",
                          std::string_view taxTrans = "dim_taxBal") {
    return cell({typedKey("dim_partnerKey", partner),
                 member("dim_kindsOfEquityAccounts", "table.kke.allKindsOfEquityAccounts" + account),
                 member("dim_taxTrans", taxTrans)});
}

/// A line of the "balanceSheet" or "IncomeStatement" of a taxable business operation.
inline Item businessItem(const std::string& statement, std::string_view key, std::string_view line, Value amount) {
    const std::string name = "DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities." + statement;
    return flow(name + ".valueOfItem", std::move(amount))
        .in(cell({typedKey("dim_BgAKey", key), member(name + ".table.item", line)}));
}

} // namespace tarmeko_7_43::test
