/*
 * Adjusts, in place, the marks already gathered from the reference linkbase. The version picks the
 * corrections: 6.2 adds bans on submission and lifts some tax bans, 6.5 drops a dated entry, and
 * other versions skip both. Whatever the version, the legal forms are then copied to a second
 * table, from which the option and its statuses are removed. The marks must be complete
 * beforehand, since later ones would miss these steps.
 */
#include "reader/Core/Filing/MarkCorrections.h"

#include "reader/Core/Filing/ReferenceMarks.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {
namespace {

struct Position {
    Module module;
    std::u16string_view name;
};

constexpr Position notForSubmissionIn6_2[] = {
    {Module::gaap, u"bs.eqLiab.equity.netIncome.taxBalanceGenerally.corrDeposit"},
    {Module::gaap, u"bs.eqLiab.equity.netIncome.taxBalanceGenerally.corrWithdrawal"},
    {Module::fi, u"bsBanks.eqLiab.equity.taxbalanceGenerally.contribCorrection"},
    {Module::fi, u"bsBanks.eqLiab.equity.taxbalanceGenerally.withdrawalCorrection"},
    {Module::pi, u"bsPi.eqLiab.equity.TaxAdjustmentItem.contribCorrection"},
    {Module::pi, u"bsPi.eqLiab.equity.TaxAdjustmentItem.withdrawalCorrection"},
};

constexpr std::u16string_view transmittableIn6_5 =
    u"fpl.additions.releaseInvestmentDeductionEStG7g_2.reversal4PrevYear";

/// The option and the statuses that may take it. They are marked for partnerships, but stay allowed once it is taken.
constexpr std::u16string_view unrestrictedUnderOption[] = {
    corporationTaxOption,
    u"genInfo.company.id.legalStatus.legalStatus.AGKG",
    u"genInfo.company.id.legalStatus.legalStatus.AGOHG",
    u"genInfo.company.id.legalStatus.legalStatus.EWI",
    u"genInfo.company.id.legalStatus.legalStatus.GKG",
    u"genInfo.company.id.legalStatus.legalStatus.GOHG",
    u"genInfo.company.id.legalStatus.legalStatus.KG",
    u"genInfo.company.id.legalStatus.legalStatus.OHG",
    u"genInfo.company.id.legalStatus.legalStatus.Other.MUN",
    u"genInfo.company.id.legalStatus.legalStatus.PG",
};

void correctVersion6_2(ReferenceMarks& marks, const TaxonomyInfo& info) {
    // The table has no rows for bra, so a bra taxonomy takes the gaap rows; without this mapping
    // it would get no correction.
    const Module balanceSheetModule =
        info.getStatementModule() == Module::bra ? Module::gaap : info.getStatementModule();
    for (const auto& [module, localName] : notForSubmissionIn6_2) {
        if (module != balanceSheetModule)
            continue;
        const QualifiedName name(info.getModuleNamespace(module), localName);
        marks.notPermittedForSubmission.insert(name);
        // For fi and pi the ban on submission replaces the one for tax; the gaap rows keep
        // whatever tax mark they had.
        if (module != Module::gaap)
            marks.notPermittedForTax.erase(name);
    }
}

void correctVersion6_5(ReferenceMarks& marks, const TaxonomyInfo& info) {
    // An entry in this list limits a concept to its dates, so removing it lifts the limit.
    std::erase_if(marks.transmittable, [&](const ReferenceMarks::DatedConcept& dated) {
        return dated.subject->getQName().is(info.getModuleNamespace(Module::gaap), transmittableIn6_5);
    });
}

} // namespace

void correctMarks(ReferenceMarks& marks, const TaxonomyInfo& info) {
    if (info.getVersion() == TaxonomyVersion::v6_2)
        correctVersion6_2(marks, info);
    if (info.getVersion() == TaxonomyVersion::v6_5)
        correctVersion6_5(marks, info);

    marks.legalFormsUnderOption = marks.legalForms;
    // Erasing drops the class flags of these names from the copy, while legalForms keeps them. A
    // name without an entry is passed over.
    for (const std::u16string_view name : unrestrictedUnderOption)
        marks.legalFormsUnderOption.erase({info.getModuleNamespace(Module::gcd), name});
}

} // namespace tarmeko_7_43
