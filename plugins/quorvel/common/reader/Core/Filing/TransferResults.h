#pragma once

#include "reader/Core/Filing/TransferTotals.h"
#include "reader/Core/Instance/FactIndex.h"

namespace tarmeko_7_43 {

class FilingContexts;
class Instance;
class ProcessingContext;

/// The facts that the transfer has given a tax value.
struct TransferResults {
    FactIndex createdFacts;   ///< The filer reported no such fact. Each has the position of its first entry.
    FactIndex filledNilFacts; ///< They were nil.
    FactIndex changedFacts;   ///< They had a value.

    /// Those that have their first value: the created and the filled ones.
    FactIndex getNewValues() const {
        FactIndex facts = createdFacts;
        facts.addAll(filledNilFacts);
        return facts;
    }
};

/// Adds each total to the fact of its target in the reference period, in the model and in the document. Creates the
/// fact if there is none. The total of an instant is dropped if there is no complementary instant context.
TransferResults writeTransferResults(const TransferTotals& totals, Instance& instance, const FilingContexts& contexts,
                                     ProcessingContext& run);

} // namespace tarmeko_7_43
