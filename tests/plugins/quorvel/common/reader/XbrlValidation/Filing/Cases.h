#pragma once

#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

#include <set>

namespace tarmeko_7_43::test {

/// A filing, and what one check must find in it.
struct Case {
    std::string_view name;
    FilingBuilder filing;
    /// In the order of the findings. Each is a code, which a blank and a part of the text may follow.
    std::vector<std::string> expected = {};
};

/// Reads each filing to its end. Of the findings, those count that have one of the keys or, as XML errors do, none.
void expectFindings(const std::set<std::string>& keys, const std::vector<Case>& cases);

/// The filing with these facts set.
FilingBuilder reporting(const std::vector<Item>& items, FilingBuilder filing = FilingBuilder());

/// A cell of the equity-accounts table. `kind` is what follows the name of the sum of all kinds: ".limitedPartners".
Setting accountCell(std::string_view kind = "", std::string_view column = "dim_taxBal", std::string_view partner = "1");
Item yearEndBalance(Value amount);

/// A position in the balance sheet of a commercial operation (BgA), and one in its income statement.
Item operationStock(std::string_view position, Value amount, std::string_view operation = "1");
Item operationFlow(std::string_view position, Value amount, std::string_view operation = "1");

/// The year-end total of a row in the fixed-asset schedule of a bank.
Item bankScheduleTotal(std::string_view asset, Value amount);

/// Takes the filing out of the checks of the fixed-asset schedule, and of some after the transfer.
Item specialCaseOption();

} // namespace tarmeko_7_43::test
