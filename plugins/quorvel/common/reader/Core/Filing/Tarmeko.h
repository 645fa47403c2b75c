#pragma once

#include "reader/Core/Filing/FilingContexts.h"
#include "reader/Core/Filing/FilingFacts.h"
#include "reader/Core/Filing/FilingProfile.h"
#include "reader/Core/Filing/TaxonomyIndex.h"
#include "reader/Core/Filing/TransferPosition.h"
#include "reader/Core/Filing/TransferResults.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Numbers/VytDecimal.h"

#include <span>
#include <vector>

namespace tarmeko_7_43 {

class ResultHandler;

/// What the filing checks and the extraction know about one instance beyond plain XBRL. They get it from
/// `ProcessingContext::getInstance`. It belongs to one run, and only `evaluateTransfer` changes it.
class Tarmeko {
public:
    /// Reports what is wrong with the filing's basic data, and throws `AbortException` if no check can do without them.
    /// All arguments must outlive the object's use.
    Tarmeko(Instance& instance, const ResultHandler& results, ProcessingContext& run);
    Tarmeko(const Tarmeko&) = delete;
    Tarmeko& operator=(const Tarmeko&) = delete;

    const Instance& getInstance() const { return m_instance; }
    ProcessingContext& getProcessingContext() const { return m_run; }
    const TaxonomyIndex& getIndex() const { return m_index; }

    const FilingContexts& getContexts() const { return m_contexts; }
    const FilingFacts& getFacts() const { return m_facts; }
    const FilingProfile& getProfile() const { return m_profile; }

    /// The sum of the net-income positions in the balance sheet as filed; invalid if one of them cannot be read.
    /// Zero unless the special standards demand gaap-ci or bra.
    const VytDecimal& getNetIncome() const { return m_netIncome; }

    /// For a fact that is neither a tuple nor nil. A value that is no number is reported, and is not zero.
    bool isFactValueZero(const Fact& fact) const;

    // The transfer from the commercial to the tax balance sheet.

    /// One for each transfer record of the taxonomy, in their order.
    std::span<const TransferPosition> getTransferPositions() const { return m_transferPositions; }
    /// Whether the instance holds tax values: by its accounting standard, or since the transfer.
    bool isTaxBalanceSheetPresent() const { return m_taxBalanceSheetPresent; }
    /// Unless it does, checks the transfer entries and adds their amounts to the instance's facts. Answers whether
    /// it did so, even if there are no entries.
    bool evaluateTransfer();
    /// Empty until then.
    const TransferResults& getTransferResults() const { return m_transferResults; }

private:
    Instance& m_instance;
    const ResultHandler& m_results;
    ProcessingContext& m_run;
    const TaxonomyIndex& m_index;
    FilingContexts m_contexts;
    FilingFacts m_facts;
    FilingProfile m_profile;
    VytDecimal m_netIncome;
    std::vector<TransferPosition> m_transferPositions;
    bool m_taxBalanceSheetPresent;
    TransferResults m_transferResults;
};

} // namespace tarmeko_7_43
