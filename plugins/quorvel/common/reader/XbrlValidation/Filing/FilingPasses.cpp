#include "reader/XbrlValidation/Filing/FilingPasses.h"

#include <variant>

#include "reader/Core/TaxonomyInfo/Scope.h"
#include "reader/XbrlValidation/Filing/AccountCheck.h"
#include "reader/XbrlValidation/Filing/CalculationChecks.h"
#include "reader/XbrlValidation/Filing/ChecksForFactsTarmeko.h"
#include "reader/XbrlValidation/Filing/ContextCheck.h"
#include "reader/XbrlValidation/Filing/DuplicatesCheck.h"
#include "reader/XbrlValidation/Filing/FootnoteCheck.h"
#include "reader/XbrlValidation/Filing/ForbiddenSoBErgBCheck.h"
#include "reader/XbrlValidation/Filing/ReportSectionsCheck.h"

namespace tarmeko_7_43 {
namespace {

using namespace scopes;
using namespace versions;

template <class Part>
using PartCheck = void (*)(const Part&, const CheckedFiling&);

/// A check, and the taxonomies for which it runs. A check must not run for a version that lacks its findings.
struct Row {
    std::variant<FilingCheck, PartCheck<Context>, PartCheck<Fact>> check;
    Scope scope = always;
};

// Findings come in the order of the rows: first those on the whole filing, then context by context and fact by fact.

// clang-format off
constexpr Row firstPass[] = {
    {checkReportSections},
    {checkContexts},
    {checkSpecialBalanceSheetPositions},
    {checkTransmittablePositions},
    {checkDuplicates},
    {checkFixedAssetScheduleCount,               upTo(v6_3)},
    {checkForbiddenSoBErgB,                      from(v5_4)},
    {checkSumsOfEquityAccountKinds,              from(v5_4)},
    {checkSumsOfEquityAccountColumns,            from(v5_4)},
    {checkSumsOfFixedAssets,                     from(v6_0)},
    {checkAccountBalances},
    {checkSumsOfSpecialCases},

    {checkContextMembersValidAtBalanceSheetDate, from(v5_4)},

    {checkFactValidAtBalanceSheetDate,           from(v5_4)},
    {checkMonetaryDecimals},
    {checkMonetaryCurrency},
    {checkMonetaryFractionDigits},
    {checkTuplePosition},
};

constexpr Row passAfterTransfer[] = {
    {checkSumsAfterTransfer},
    {checkSpecialBalanceSheetPositions},
    {checkTransferFactsValidAtBalanceSheetDate,  from(v5_4)},
    {checkForbiddenSoBErgB,                      from(v5_4)},
};
// clang-format on

void add(FilingCheck check, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    pass.addCheck<Instance>([=](const Instance&, ProcessingContext&) { check(filing); });
}

template <class Part>
void add(PartCheck<Part> check, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    pass.addCheck<Part>([=](const Part& part, ProcessingContext&) { check(part, filing); });
}

void addChecks(std::span<const Row> rows, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    for (const Row& row : rows)
        if (row.scope.covers(filing.info.getEntryPoint(), filing.info.getVersion()))
            std::visit([&](auto check) { add(check, filing, pass); }, row.check);
}

} // namespace

TarmekoValidatingInstancePartHandler::TarmekoValidatingInstancePartHandler(const ResultHandler& results,
                                                                           ProcessingContext& context) {
    addChecks(firstPass, {results, context}, *this);
    addCheck<Footnote>(FootnoteCheck());
}

TarmekoValidatingInstancePartHandlerAfterTransfer::TarmekoValidatingInstancePartHandlerAfterTransfer(
    const ResultHandler& results, ProcessingContext& context) {
    addChecks(passAfterTransfer, {results, context}, *this);
}

TarmekoValidatingInstancePartHandlerFinal::TarmekoValidatingInstancePartHandlerFinal(const ResultHandler&,
                                                                                     ProcessingContext&) {}

} // namespace tarmeko_7_43
