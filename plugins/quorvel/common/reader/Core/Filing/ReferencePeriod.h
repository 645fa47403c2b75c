#pragma once

#include "reader/Core/Filing/DateOrder.h"

#include <optional>

/// The steps that find out which period a filing is for. Where they throw `AbortException`, they have reported why.
namespace tarmeko_7_43 {

class Context;
class Instance;
class ProcessingContext;

/// The dates that the filer gives for one fiscal year.
struct FiscalYear {
    std::optional<XMLDateTime> balanceSheetDate;
    std::optional<XMLDateTime> begin;
    std::optional<XMLDateTime> end;
};

/// Of the used duration contexts without a scenario, the one that ends last. Aborts unless there is exactly one, and
/// it does not end before it starts.
const Context& determineReferenceContext(const Instance& instance, ProcessingContext& run);

/// Aborts if a date is given twice, or if the reference period does not lie within the fiscal year.
FiscalYear readFiscalYear(const Context& reference, ProcessingContext& run);

/// Of several facts the last one wins. Reports a previous year that is the reference period itself.
FiscalYear readPreviousYearDates(const Context& reference, ProcessingContext& run);

} // namespace tarmeko_7_43
