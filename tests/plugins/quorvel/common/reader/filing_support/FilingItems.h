#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The words in which a test writes the facts of a filing on the sample taxonomy.
///
/// A name may have the prefix of its module: gcd, gaap, bra, fi, ins or pi. Without one, a name that begins with
/// "genInfo" is in gcd, and any other in gaap-ci. Values are XML and go into the document as they stand.
namespace tarmeko_7_43::test {

std::string withPrefix(std::string_view name);

/// A context. A filing declares those that its facts use, and the first of each id.
struct Setting {
    std::string id;
    std::string period;
    std::string scenario = {};
    std::string segment = {};
    std::string entity = "9198011310010";
};

Setting duration(std::string id, std::string_view start, std::string_view end);
Setting instant(std::string id, std::string_view date);

/// The periods of the base filing, with the ids "D", "I", "D-1" and "I-1".
Setting fiscalYear();
Setting balanceSheetDate();
Setting previousYear();
Setting previousBalanceSheetDate();

/// A dimension and its value.
struct Coordinate {
    std::string value;
    std::string xml;
};

Coordinate member(std::string_view axis, std::string_view name);
Coordinate typedKey(std::string_view axis, std::string_view text);

/// A cell of a table. Its id is made of that of the period and the values, so the same cell is the same context.
Setting cell(const std::vector<Coordinate>& coordinates, Setting period = fiscalYear());
/// A row of the fixed-asset schedule.
Setting scheduleCell(std::string_view asset = "bs.ass.fixAss", std::string_view taxTrans = "dim_taxBal");

using Value = std::optional<std::string>;
inline constexpr std::nullopt_t nil = std::nullopt;

/// A fact. It is a tuple if it has no context.
struct Item {
    std::string name; ///< With its prefix.
    Value value;
    std::optional<Setting> context = {};
    std::string unit = {}; ///< A filing declares "EUR" and "pure" as they are used.
    std::string decimals = {};
    std::vector<Item> children = {};

    /// A copy in another context; for a tuple, with all its items there.
    [[nodiscard]] Item in(const Setting& setting) const;
    [[nodiscard]] Item withUnit(std::string id) const;
};

/// An amount at the balance-sheet date, and one for the fiscal year.
Item stock(std::string_view name, Value amount);
Item flow(std::string_view name, Value amount);
/// Any item without a unit: a text, a date, a flag or an option.
Item text(std::string_view name, Value value = "");
Item number(std::string_view name, Value value);
Item tuple(std::string_view name, std::vector<Item> children);

/// An enumeration. Called with the ends of its options' names, it gives the tuple: `choice::reportStatus("V")`.
struct Choice {
    std::string_view name;
    std::string_view infix; ///< What stands between the tuple's name and the end of an option's.

    Item option(std::string_view end, Value value = "") const;
    Item operator()(const auto&... ends) const { return tuple(name, {option(ends)...}); }
};

namespace choice {
inline constexpr Choice reportType{"genInfo.report.id.reportType", ".reportType."};
inline constexpr Choice reportStatus{"genInfo.report.id.reportStatus", ".reportStatus."};
inline constexpr Choice revisionStatus{"genInfo.report.id.revisionStatus", ".revisionStatus."};
inline constexpr Choice reportElements{"genInfo.report.id.reportElement", ".reportElements."};
inline constexpr Choice statementType{"genInfo.report.id.statementType", ".statementType."};
inline constexpr Choice taxStatementType{"genInfo.report.id.statementType.tax", ".statementTypeTax."};
inline constexpr Choice accountingStandard{"genInfo.report.id.accountingStandard", ".accountingStandard."};
inline constexpr Choice specialStandards{"genInfo.report.id.specialAccountingStandard", "."};
inline constexpr Choice kindsOfInstitution{"genInfo.report.id.kindOfFinancialInstitution", "."};
inline constexpr Choice incomeStatementFormat{"genInfo.report.id.incomeStatementFormat", ".incomeStatementFormat."};
inline constexpr Choice consolidationRange{"genInfo.report.id.consolidationRange", ".consolidationRange."};
inline constexpr Choice legalStatus{"genInfo.company.id.legalStatus", ".legalStatus."};
inline constexpr Choice incomeClassification{"genInfo.company.id.incomeClassification", "."};
inline constexpr Choice partnerGroup{"genInfo.company.id.shareholder.group", "."};
} // namespace choice

/// An entry of the transfer. Its type is "bsAss", "bsEqLiab", "isChangeNetIncome" or
/// "netProfitUseRecogInTheIncomeStatement".
Item transferEntry(std::string_view type, std::string_view target, Value amount);

} // namespace tarmeko_7_43::test
