/*
 * Decides which checks a filing goes through in each of its three passes and hooks them up to the
 * pass handlers. Constant tables pair a check function with a scope; when a handler is
 * constructed, addChecks compares each scope with the entry point and version of the filing's
 * taxonomy and registers the rows that match. The registered lambdas run later, when the handler
 * meets a part of the type they were registered for. A new check needs a row in the right table,
 * at the place where its findings should appear.
 */
#include "reader/XbrlValidation/Filing/FilingPasses.h"

#include "reader/Core/TaxonomyInfo/Scope.h"
#include "reader/XbrlValidation/Filing/AccTypeForPartnerGroupCheck.h"
#include "reader/XbrlValidation/Filing/AccountCheck.h"
#include "reader/XbrlValidation/Filing/AllPrevPeriodCalcCheck.h"
#include "reader/XbrlValidation/Filing/CalculationChecks.h"
#include "reader/XbrlValidation/Filing/ChecksForFactsTarmeko.h"
#include "reader/XbrlValidation/Filing/ContextCheck.h"
#include "reader/XbrlValidation/Filing/DuplicatesCheck.h"
#include "reader/XbrlValidation/Filing/FootnoteCheck.h"
#include "reader/XbrlValidation/Filing/ForbiddenPosCheck.h"
#include "reader/XbrlValidation/Filing/ForbiddenSoBErgBCheck.h"
#include "reader/XbrlValidation/Filing/ReportSectionsCheck.h"
#include "reader/XbrlValidation/Filing/ReqSummandsCheck.h"
#include "reader/XbrlValidation/Filing/RequiredFieldsCheck.h"
#include "reader/XbrlValidation/Filing/RestrictionChecks.h"
#include "reader/XbrlValidation/Filing/SumFixAssCheck.h"
#include "reader/XbrlValidation/Filing/SupPosCheck.h"
#include "reader/XbrlValidation/Filing/TransferColumnChecks.h"

#include <variant>

namespace tarmeko_7_43 {
namespace {

using namespace scopes;
using namespace versions;

// The signature tells the kinds of checks apart: a function that also takes a Context or a Fact is
// called for one such part at a time, while a FilingCheck gets just the filing.
template <class Part>
using PartCheck = void (*)(const Part&, const CheckedFiling&);

/// A check, and the taxonomies for which it runs. A check must not run for a version that lacks its findings.
struct Row {
    // A bare function name converts to the alternative that fits its signature, so the tables need
    // no tag for the kind. A check that keeps state between calls does not fit and must be
    // registered by hand.
    std::variant<FilingCheck, PartCheck<Context>, PartCheck<Fact>> check;
    // A row that leaves this out is not limited to an entry point or version.
    Scope scope = always;
};

// Findings come in the order of the rows: first those on the whole filing, then context by context and fact by fact.

// clang-format off
constexpr Row firstPass[] = {
    {checkReportSections},
    {checkRequiredFields},
    {checkIndustryRestrictions},
    {checkIndustryRestrictionsInSpecialCases},
    {checkForbiddenInTaxBalanceSheet},
    {checkForbiddenBeforeTransfer},
    {checkForbiddenInSpecialCases},
    {checkContexts},
    {checkSpecialBalanceSheetPositions},
    {checkTransmittablePositions},
    {checkAccountTypesOfPartners},
    {checkDuplicates},
    {checkFixedAssetScheduleCount,               upTo(v6_3)},
    {checkForbiddenSoBErgB,                      from(v5_4)},
    {checkSuperiorPositionsInEquityAccounts,     from(v5_4)},
    {checkColumnsOfEquityAccounts,               from(v5_4)},
    {checkSumsOfEquityAccountKinds,              from(v5_4)},
    {checkSumsOfEquityAccountColumns,            from(v5_4)},
    {checkSuperiorPositions},
    {checkSuperiorPositionsInFixedAssets,        from(v6_0)},
    {checkSumsOfFixedAssets,                     from(v6_0)},
    {checkColumnsOfFixedAssets,                  from(v6_0)},
    {checkFixedAssetTotals,                      from(v6_0)},
    {checkPreviousCarryingAmounts,               from(v6_1)},
    {checkForbiddenInFixedAssets,                from(v6_1)},
    {checkIndustryRestrictionsInFixedAssets,     from(v6_1)},
    {checkSuperiorSums,                          from(v6_2)},
    {checkRequiredSummandsInFixedAssets,         from(v6_4)},
    {checkForbiddenInEquityAccounts,             from(v6_3)},
    {checkInstitutionRestrictions,               banks & from(v6_4)},
    {checkInstitutionRestrictionsInFixedAssets,  banks & from(v6_4)},
    {checkAccountBalances},
    {checkLegalStatusRestrictions},
    {checkSuperiorPositionsInSpecialCases},
    {checkSumsOfSpecialCases},

    {checkContextMembersValidAtBalanceSheetDate, from(v5_4)},

    {checkFactValidAtBalanceSheetDate,           from(v5_4)},
    {checkMonetaryDecimals},
    {checkMonetaryCurrency},
    {checkMonetaryFractionDigits},
    {checkTuplePosition},
};

// Some checks of the first pass run again here, now on what the transfer has left. A function may
// fill several rows, which act as alternatives: checkLegalStatusRestrictions runs for banks from
// 6.4 on, but for trade and industry whatever the version. Keep such scopes disjoint, since a
// filing covered by two of them would get the check twice.
constexpr Row passAfterTransfer[] = {
    {checkIndustryRestrictions},
    {checkForbiddenAfterTransfer},
    {checkSumsAfterTransfer},
    {checkSuperiorPositionsAfterTransfer},
    {checkSpecialBalanceSheetPositions},
    {checkTransferFactsValidAtBalanceSheetDate,  from(v5_4)},
    {checkForbiddenSoBErgB,                      from(v5_4)},
    {checkFixedAssetTotalsAfterTransfer,         from(v6_0)},
    {checkSuperiorSumsAfterTransfer,             from(v6_2)},
    {checkInstitutionRestrictions,               banks & from(v6_4)},
    {checkLegalStatusRestrictions,               tradeAndIndustry},
    {checkLegalStatusRestrictions,               banks & from(v6_4)},
    {checkLegalStatusRestrictions,               paymentInstitutions & from(v6_4)},
};

constexpr Row finalPass[] = {
    {checkRequiredSummands,                      from(v6_2)},
};
// clang-format on

void add(FilingCheck check, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    // Capturing by value copies the CheckedFiling although the parameter is a reference. The
    // constructors below pass a temporary that is gone before the check runs, so a capture by
    // reference would dangle.
    pass.addCheck<Instance>([=](const Instance&, ProcessingContext&) { check(filing); });
}

template <class Part>
void add(PartCheck<Part> check, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    pass.addCheck<Part>([=](const Part& part, ProcessingContext&) { check(part, filing); });
}

void addChecks(std::span<const Row> rows, const CheckedFiling& filing, ValidatingInstancePartHandler& pass) {
    // The scope is tested once, at registration, not at each part. The generic lambda hands the
    // stored pointer to add, where overload resolution picks the version for the whole filing or
    // deduces the part type.
    for (const Row& row : rows)
        if (row.scope.covers(filing.info.getEntryPoint(), filing.info.getVersion()))
            std::visit([&](auto check) { add(check, filing, pass); }, row.check);
}

} // namespace

TarmekoValidatingInstancePartHandler::TarmekoValidatingInstancePartHandler(const ResultHandler& results,
                                                                           ProcessingContext& context) {
    addChecks(firstPass, {results, context}, *this);
    // Stands outside the table because it is an object that keeps its validator from one footnote
    // to the next, which a function pointer cannot do.
    addCheck<Footnote>(FootnoteCheck());
}

TarmekoValidatingInstancePartHandlerAfterTransfer::TarmekoValidatingInstancePartHandlerAfterTransfer(
    const ResultHandler& results, ProcessingContext& context) {
    addChecks(passAfterTransfer, {results, context}, *this);
}

TarmekoValidatingInstancePartHandlerFinal::TarmekoValidatingInstancePartHandlerFinal(const ResultHandler& results,
                                                                                     ProcessingContext& context) {
    addChecks(finalPass, {results, context}, *this);
}

} // namespace tarmeko_7_43
