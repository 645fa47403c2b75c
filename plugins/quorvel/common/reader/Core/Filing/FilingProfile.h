#pragma once

#include "reader/Core/Filing/Industry.h"
#include "reader/Core/TaxonomyInfo/Modules.h"

#include <string>

namespace tarmeko_7_43 {

class Fact;
class FilingContexts;
class FilingFacts;
class ProcessingContext;

enum class AccountingStandard {
    HGBM, ///< A commercial balance sheet, with a transfer to the tax values.
    HAOE, ///< One balance sheet for both purposes.
    AO,   ///< A tax balance sheet.
};

enum class ReportStatus { provisional, final };

enum class StatementType {
    other,  ///< None, or one that no rule knows.
    AB,     ///< Closing down of the business.
    EB,     ///< Opening balance sheet.
    E,      ///< Annual accounts.
    LSB,    ///< Final balance sheet of a liquidation.
    UBandE, ///< Change of legal form, together with annual accounts.
};

/// The special accounting standards that a filing declares.
struct SpecialStandards {
    bool standardK = false; ///< The core taxonomy.
    Industries industries;
    /// The statement module that they demand. It is the taxonomy's, or `Module::none` if they demand none.
    Module industryKind = Module::none;
    /// For findings, which add the outer quotes: K', 'PBV' und 'LUF
    std::string text;
};

/// What kind of report a filing says it is.
struct FilingProfile {
    AccountingStandard accountingStandard = AccountingStandard::HGBM;
    SpecialStandards specialStandards;
    StatementType statementType = StatementType::other;
    bool isErgaenzungsbilanz = false;
    bool isSonderbilanz = false;
    ReportStatus reportStatus = ReportStatus::provisional;
    const Fact* legalStatusFact = nullptr; ///< The chosen member; null if there is none.
    bool isCoEntrepreneurship = false;
    bool isMicroBilG = false;

    bool isHGBM() const { return accountingStandard == AccountingStandard::HGBM; }
    bool isFinalWithStatementType() const {
        return reportStatus == ReportStatus::final && statementType != StatementType::other;
    }
    bool periodsMustMatchFiscalYear() const {
        return statementType != StatementType::other && statementType != StatementType::EB;
    }
};

/// Reads the choices of the general information, and checks the periods of the contexts as the statement type demands.
/// Reports and throws `AbortException` if a choice rules out all further checks.
FilingProfile readFilingProfile(const FilingFacts& facts, const FilingContexts& contexts, ProcessingContext& run);

} // namespace tarmeko_7_43
