/*
 * Checks what the taxonomy says about a concept once it is read for one particular filing.
 * VytReferences is built from an opened filing, so its answers depend on the entry point, the
 * taxonomy version, the dates and the legal form that the filing states. Most tests therefore vary
 * one of these and ask the same question again. The last two tests use the index of the opened
 * filing instead and ask for report sections and networks.
 */
#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Filing/VytReferences.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "tests/plugins/quorvel/common/reader/Core/Filing/OpenFiling.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using Filing = FilingBuilder;

struct Marked : OpenFiling {
    // The base is constructed first, so the filing is already open when the references are read
    // from it.
    explicit Marked(const Filing& filing) : OpenFiling(filing), references(**this) {}

    // The result is dereferenced unchecked, so the name must exist in the taxonomy of this
    // filing's entry point and version.
    const Concept& conceptOf(std::string_view name) const { return *context.getTaxonomy()->getConcept(nameOf(name)); }
    bool isMandatory(std::string_view name) const {
        // This set is keyed by the address of the concept, not by its name, hence the detour
        // through conceptOf.
        return references.getMandatoryConcepts().contains(&conceptOf(name));
    }
    bool isTransmittable(std::string_view name) const { return references.isTransmittable(nameOf(name)); }

    VytReferences references;
};

/// A filing for a fiscal year of this one day.
Filing forDay(const std::string& day, TaxonomyVersion version = TaxonomyVersion::v6_6) {
    Filing filing(EntryPoint::gaapFiscal, version);
    // The three dates are the same day, so a test hits its limit whichever of them a rule looks
    // at.
    for (const char* position : {"fiscalYearBegin", "fiscalYearEnd", "balSheetClosingDate"})
        filing.set(text(logText("genInfo.report.period.", position), day));
    // Context D has to move along with the dates. If it kept the default year, the fiscal year
    // would not match it and opening would abort.
    return filing.declare(duration("D", day, day));
}

// An item valid until 2015-12-31 may still be sent for that day, and one valid from 2099-01-01 may
// already be sent on it. The days just outside are refused.
TEST(VytReferences, ValidityIncludesBothItsEnds) {
    EXPECT_TRUE(Marked(forDay("2015-12-31")).isTransmittable("bs.ass.startUpCost"));
    EXPECT_FALSE(Marked(forDay("2016-01-01")).isTransmittable("bs.ass.startUpCost"));
    EXPECT_FALSE(Marked(forDay("2098-12-31")).isTransmittable("bs.ass.fixAss.intan.emissionRights"));
    EXPECT_TRUE(Marked(forDay("2099-01-01")).isTransmittable("bs.ass.fixAss.intan.emissionRights"));

    // The limit comes from the taxonomy version of the filing: under 5.3 the same item is still
    // allowed on 2016-01-01.
    EXPECT_TRUE(Marked(forDay("2016-01-01", TaxonomyVersion::v5_3)).isTransmittable("bs.ass.startUpCost"));
    // Without a closing date there is nothing to compare the limit with, and the item counts as
    // transmittable.
    EXPECT_TRUE(
        Marked(Filing().remove("genInfo.report.period.balSheetClosingDate")).isTransmittable("bs.ass.startUpCost"));
}

// Here the start behaves differently from the test above: a duty that begins on 2099-01-01 applies
// from 2099-01-02 on. The last day, 2009-12-31, is still included.
TEST(VytReferences, FiscalValidityExcludesItsFirstDay) {
    EXPECT_FALSE(Marked(forDay("2099-01-01")).isMandatory("bs.ass.prepaidExp"));
    EXPECT_TRUE(Marked(forDay("2099-01-02")).isMandatory("bs.ass.prepaidExp"));
    EXPECT_TRUE(Marked(forDay("2009-12-31")).isMandatory("bs.eqLiab.pretaxRes"));
    EXPECT_FALSE(Marked(forDay("2010-01-01")).isMandatory("bs.eqLiab.pretaxRes"));
    // With no begin of the fiscal year the limit is not applied, so the item is mandatory although
    // the default year is long past 2009.
    EXPECT_TRUE(Marked(Filing().remove("genInfo.report.period.fiscalYearBegin")).isMandatory("bs.eqLiab.pretaxRes"));
}

TEST(VytReferences, ReadsEachKindOfMark) {
    const Marked bra{Filing(EntryPoint::braFiscal)};
    const VytReferences& marks = bra.references;
    EXPECT_TRUE(bra.isMandatory("bs.ass.fixAss"));
    EXPECT_FALSE(bra.isTransmittable("table.kke.allKindsOfEquityAccounts.formerAccounts"));
    EXPECT_THAT(namesOf(marks.getSumMandatoryConcepts()), Contains("bs.ass.currAss.inventory"));
    EXPECT_THAT(namesOf(marks.getNotPermittedForTradeAccounting()), Contains("bs.ass.fixAss.fin.sharesInGroup"));
    EXPECT_TRUE(marks.getNotPermittedForTax().contains(bra.nameOf("bs.ass.defTax")));
    EXPECT_TRUE(marks.getNotPermittedForSubmission().contains(bra.nameOf("bs.ass.misc")));
    EXPECT_TRUE(marks.getOnlyPermittedForSoBilErgBil().contains(bra.nameOf("bs.ass.partnerAssets")));
    EXPECT_THAT(marks.getGaapIndustryRequirements().at(bra.nameOf("bs.ass.fixAss.tan.machinery")),
                ElementsAre(Industry::WUV));
    EXPECT_THAT(marks.getBraIndustryRequirements(), Not(IsEmpty()));
    // Industry requirements depend on the entry point. The default one yields none, so the checks
    // above need braFiscal.
    EXPECT_THAT(Marked(Filing()).references.getGaapIndustryRequirements(), IsEmpty());

    const Marked bank{Filing(EntryPoint::fi)};
    // Takes two steps: the name of the mark leads to a concept, and the address of that concept is
    // the key to the positions reserved for this kind. A missing key throws and so fails the test.
    const Concept* kind = bank.references.getKindOfInstitutionMarkNames().at(u"kindOfFinancialInstitutionBauspar");
    EXPECT_THAT(namesOf(bank.references.getConceptsByKindOfInstitution().at(kind)),
                ElementsAre("bsBanks.ass.receivCustomers.buildingLoans"));
}

TEST(VytReferences, DeterminesTheLegalForm) {
    // Copies the flags, because the pointer leads into the local object, which is gone when the
    // lambda returns. Null, meaning no legal form, becomes an empty optional.
    const auto formOf = [](const Filing& filing) {
        const Marked marked(filing);
        const LegalFormFlags* form = marked.references.getLegalForm();
        return form ? std::optional(*form) : std::nullopt;
    };
    const Filing old(EntryPoint::gaapFiscal, TaxonomyVersion::v5_3);
    // A legal form can set several flags at once, as KGAA does. A status without a mark sets the
    // three of them, so nothing is ruled out. soSB and a missing status give no form at all.
    EXPECT_EQ(formOf(Filing().set(choice::legalStatus("KGAA"))), (LegalFormFlags{.kst = true, .pg = true}));
    EXPECT_EQ(formOf(Filing(old).set(choice::legalStatus("MUKapG"))), (LegalFormFlags{true, true, true})) << "unmarked";
    EXPECT_EQ(formOf(Filing().set(choice::legalStatus("soSB"))), std::nullopt);
    EXPECT_EQ(formOf(Filing().remove(choice::legalStatus.name)), std::nullopt);
}

// With the option the status KG sets kst instead of pg, never both.
TEST(VytReferences, APartnershipThatOptsCountsAsACorporation) {
    for (const bool opts : {true, false}) {
        const Marked filing(Filing()
                                .set(choice::legalStatus("KG"))
                                .set(text("genInfo.company.id.optionKStGs1a", opts ? "true" : "false")));
        const auto& marks = filing.references.getLegalFormMarks();
        EXPECT_EQ(*filing.references.getLegalForm(), (LegalFormFlags{.kst = opts, .pg = !opts}));
        // The mark of the stated status KG goes away when it opts, while that of GBR, which the
        // filing does not state, stays in both rounds.
        EXPECT_EQ(marks.contains(filing.nameOf(choice::legalStatus.option("KG").name)), !opts);
        EXPECT_TRUE(marks.contains(filing.nameOf(choice::legalStatus.option("GBR").name)));
    }
}

TEST(TaxonomyIndex, KnowsTheReportSectionsOfEachConcept) {
    using enum ReportElementId;
    Marked filing{Filing()};
    const auto sectionsOf = [&](std::string_view name) {
        std::vector<ReportElementId> ids;
        // Tries the report elements one after another and keeps those the index assigns to the
        // concept, so the lists below are complete: a section too many fails as well.
        for (const auto& [id, element] : filing.context.getTaxonomyInfo().getReportElementInfos())
            if (filing->getIndex().getReportSections(filing.conceptOf(name)).contains(id))
                ids.push_back(id);
        return ids;
    };
    EXPECT_THAT(sectionsOf("bs.ass.currAss"), ElementsAre(balanceSheet)) << "excluded from the special cases";
    EXPECT_THAT(sectionsOf("nt.text"), ElementsAre(notes));
    EXPECT_THAT(sectionsOf("nt.reg.list"), ElementsAre(fixedAssetRegister)) << "by its name";
    EXPECT_THAT(sectionsOf("grossCost"), ElementsAre(fixedAssetsGross)) << "by its hypercube";
    EXPECT_THAT(sectionsOf("internalNote"), IsEmpty());
}

// Two ways lead to a network. lookupByCode gives null for a code that belongs to no report
// element, though getNetworks does find nodes under it.
TEST(TaxonomyIndex, LooksUpOnlyTheNetworksOfReportElements) {
    Marked filing{Filing()};
    const TaxonomyIndex& index = filing->getIndex();
    EXPECT_EQ(index.lookupByCode(NetworkCode::CalcBalanceSheet), nullptr);
    EXPECT_NE(index.getNetworks(NetworkCode::CalcBalanceSheet).findNode(filing.conceptOf("bs.ass")), nullptr);
    // This code gives an object without nodes, not null, so the result can be searched without a
    // check.
    EXPECT_EQ(index.getNetworks(NetworkCode::NoNetwork).findNode(filing.conceptOf("bs.ass")), nullptr);

    const CombinedNetworks* presentation = index.lookupByCode(NetworkCode::PresAnyRole);
    EXPECT_TRUE(hasChildConcepts(&filing.conceptOf("nt.text"), presentation));
    EXPECT_FALSE(hasChildConcepts(&filing.conceptOf("internalNote"), presentation));
}

} // namespace
} // namespace tarmeko_7_43::test
