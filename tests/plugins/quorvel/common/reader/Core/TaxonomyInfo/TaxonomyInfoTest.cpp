/*
 * Checks what is known about a taxonomy once its schema references are recognised. The helpers
 * build a pair of entry point addresses, derive the taxonomy id from them and create the info from
 * both. The tests then ask that info for concept names, network ids, concept groups and report
 * elements, often at two versions between which the answer changes. Unrecognised references have
 * to give an info that answers with empty values.
 */
#include "config/BuildSettings.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

#include <gmock/gmock.h>

#include <ranges>

namespace tarmeko_7_43 {
namespace {

using namespace versions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

std::u16string belowBase(std::u16string_view path) {
    return std::u16string(vexo::build::taxonomyBase16).append(path);
}

const std::u16string gcd = belowBase(u"de-gcd-2022-05-02/de-gcd-2022-05-02-shell.xsd");
const std::u16string gaap = belowBase(u"de-gaap-ci-2022-05-02/de-gaap-ci-2022-05-02-shell-fiscal.xsd");

// Id and references come from the same list, so the two cannot disagree.
TaxonomyInfo recognise(const std::vector<std::u16string>& hrefs) {
    return TaxonomyInfo::createFromSchemaRefs(TaxonomyInfo::buildTaxonomyId(hrefs), hrefs);
}

// Both addresses get the same date, because a pair with different dates is not recognised.
TaxonomyInfo infoOf(EntryPoint entryPoint, std::u16string_view date) {
    return recognise({makeEntryPointAddress(EntryPoint::gcd, date), makeEntryPointAddress(entryPoint, date)});
}

TaxonomyInfo infoOf(EntryPoint entryPoint, TaxonomyVersion version) {
    return infoOf(entryPoint, version.getDate());
}

// Plain numbers keep the expected lists short and make a failed comparison readable.
template <class Codes>
std::vector<int> numbersOf(const Codes& codes) {
    std::vector<int> numbers;
    for (const auto code : codes)
        numbers.push_back(static_cast<int>(code));
    return numbers;
}

std::vector<int> elementIdsOf(const TaxonomyInfo& info) {
    return numbersOf(std::views::keys(info.getReportElementInfos()));
}

TEST(TaxonomyVersion, AnUnknownDateCountsAsNewerThanAll) {
    // Ordinals count back from the newest version, so 2022-05-02 has 1 and the older 2011-09-14
    // has 12.
    EXPECT_EQ(findVersionByDate(u"2022-05-02").getOrdinal(), 1U);
    EXPECT_EQ(findVersionByDate(u"2011-09-14").getOrdinal(), 12U);
    // Dates are matched as written: a month without its leading zero is unknown.
    EXPECT_EQ(findVersionByDate(u"2022-5-02"), TaxonomyVersion::undefined);
    EXPECT_TRUE(v5_4 < v6_0 && v6_6 < TaxonomyVersion::undefined);
    // As the undefined version ranks above v6_6, an open range from v6_6 includes it, while a
    // range up to v6_6 does not.
    EXPECT_TRUE(from(v6_6).contains(TaxonomyVersion::undefined));
    EXPECT_FALSE(upTo(v6_6).contains(TaxonomyVersion::undefined));
    EXPECT_EQ(v5_0.getNewer(), v5_1);
    EXPECT_EQ(TaxonomyVersion::undefined.getNewer(), std::nullopt);
}

TEST(TaxonomyInfo, RecognisesThePairOfEntryPointsInEitherOrder) {
    for (const TaxonomyInfo& info : {recognise({gcd, gaap}), recognise({gaap, gcd})}) {
        // The id lists gaap before gcd whichever reference came first, so both orders lead to the
        // same id.
        EXPECT_EQ(info.getTaxonomyId(), gaap + u'|' + gcd);
        EXPECT_EQ(info.getVersion(), v6_6);
        EXPECT_EQ(info.getStatementModule(), Module::gaap);
        EXPECT_EQ(info.getStatementModuleNamespace(), belowBase(u"de-gaap-ci-2022-05-02"));
        EXPECT_FALSE(info.isMicroBilG());
    }
    // A backslash between folder and file is accepted as well.
    EXPECT_FALSE(recognise({belowBase(u"de-gcd-2022-05-02\\de-gcd-2022-05-02-shell.xsd"), gaap}).isDefault());

    // An unknown date does not prevent recognition. The version is undefined, but the namespace is
    // still formed with the date from the address.
    const TaxonomyInfo future = infoOf(EntryPoint::braMicroBilG, u"2023-04-01");
    EXPECT_EQ(future.getVersion(), TaxonomyVersion::undefined);
    EXPECT_EQ(future.getStatementModuleNamespace(), belowBase(u"de-bra-2023-04-01"));
    EXPECT_TRUE(future.isMicroBilG());
}

TEST(TaxonomyInfo, KnowsNothingAboutAnyOtherCombination) {
    // A valid list holds one gcd and one other entry point. Repeating a reference spoils it, and
    // so does a further folder in front. The last two rows mix dates, first between folder and
    // file of one address, then between the two addresses.
    const std::vector<std::u16string> combinations[] = {
        {},
        {gaap},
        {gcd, gcd},
        {gaap, gaap},
        {gcd, gaap, gaap},
        {gcd, u"nix.xsd"},
        {gcd, u"a/" + gaap},
        {belowBase(u"de-gcd-2022-05-02/de-gcd-2021-04-14-shell.xsd"), gaap},
        {belowBase(u"de-gcd-2021-04-14/de-gcd-2021-04-14-shell.xsd"), gaap},
    };
    for (const auto& hrefs : combinations) {
        const TaxonomyInfo info = recognise(hrefs);
        EXPECT_TRUE(info.isDefault());
        // Lookups in a default info give empty values and do not throw.
        EXPECT_EQ(info.getConceptName(ConceptCode::BalanceSheet), QualifiedName());
        EXPECT_EQ(info.getNetworkId(NetworkCode::PresAnyRole), NetworkId());
        EXPECT_THAT(info.getStatementModuleNamespace(), IsEmpty());
    }
}

TEST(TaxonomyInfo, AModulesConceptWinsOverTheGeneralOne) {
    // Rows that end after the code leave the name empty and so expect no concept there: 69 is
    // missing in v6_0 and present in v6_1. Code 101 shows the precedence for fi: v5_3 falls back
    // on the gaap concept, v5_4 has one of its own, and v6_6 has another.
    const struct {
        EntryPoint entryPoint;
        TaxonomyVersion version;
        int code;
        Module module;
        std::u16string localName;
    } cases[] = {
        {EntryPoint::gaapFiscal, v6_6, 72, Module::gaap, u"bs"},
        {EntryPoint::gaapFiscal, v6_6, 93},
        {EntryPoint::gaapFiscal, v6_6, 114},
        {EntryPoint::gaapFiscal, v6_0, 69},
        {EntryPoint::gaapFiscal, v6_1, 69, Module::gaap, u"all_Prev_period"},
        {EntryPoint::gaapMicroBilG, v6_6, 17, Module::gcd,
         u"genInfo.report.id.reportElement.reportElements.GuVMicroBilG"},
        {EntryPoint::fi, v6_6, 72, Module::fi, u"bsBanks"},
        {EntryPoint::fi, v6_6, 73, Module::gaap, u"bs"},
        {EntryPoint::fi, v6_6, 84},
        {EntryPoint::fi, v5_3, 101, Module::gaap, u"cube_.nt.ass.gross"},
        {EntryPoint::fi, v5_4, 101, Module::fi, u"cubeBanks.nt.ass.gross"},
        {EntryPoint::fi, v6_6, 101, Module::fi, u"cubeBanksTanIntan.nt.ass.gross"},
    };
    for (const auto& [entryPoint, version, code, module, localName] : cases) {
        const TaxonomyInfo info = infoOf(entryPoint, version);
        EXPECT_EQ(info.getConceptName(ConceptCode{code}), QualifiedName(info.getModuleNamespace(module), localName))
            << code;
    }
}

// Each info is a temporary that ends with its statement, so an id must not refer to data inside
// it.
TEST(TaxonomyInfo, NetworkIdsOutliveTheirInfo) {
    const NetworkId micro = infoOf(EntryPoint::braMicroBilG, v6_6).getNetworkId(NetworkCode::PresIncomeStatement);
    const NetworkId notes = infoOf(EntryPoint::fi, v5_3).getNetworkId(NetworkCode::CalcNotes);
    const NetworkId anyRole = infoOf(EntryPoint::fi, v6_6).getNetworkId(NetworkCode::PresAnyRole);
    EXPECT_EQ(micro.getLinkRole(), belowBase(u"de-gaap-ci/role/incomeStatementMicroBilG"));
    EXPECT_EQ(notes.getLinkRole(), belowBase(u"de-gaap-ci/role/notes"));
    // The ids come from different entry points and versions and can still be matched with one
    // another.
    EXPECT_TRUE(anyRole.matches(micro));
    EXPECT_FALSE(anyRole.matches(notes));
}

TEST(TaxonomyInfo, GroupsChangeWithTheVersion) {
    // The lambda returns a value and not a reference, which matters because the info it asks is
    // gone when the call ends.
    const auto group = [](TaxonomyVersion version, ConceptGroupCode code) {
        return infoOf(EntryPoint::gaapFiscal, version).getConceptGroup(code);
    };
    // The first four lines stand on both sides of a change: corporations drop from 33 to none, and
    // partnerships grow from 1 to 4. A group without members is an empty result, not an error.
    EXPECT_THAT(group(v5_3, ConceptGroupCode::LegalStatusGroupCorporations), SizeIs(33));
    EXPECT_THAT(group(v5_4, ConceptGroupCode::LegalStatusGroupCorporations), IsEmpty());
    EXPECT_THAT(group(v6_1, ConceptGroupCode::LimitedPartnerGroups), SizeIs(1));
    EXPECT_THAT(group(v6_2, ConceptGroupCode::LimitedPartnerGroups), SizeIs(4));
    EXPECT_THAT(group(v6_6, ConceptGroupCode::AccountBalanceConcepts), SizeIs(5));
}

TEST(TaxonomyInfo, ReportElementsDependOnModuleAndVersion) {
    // The ids have gaps that depend on module and version: gaap in v6_6 lacks 7, 10, 15 and 20,
    // whereas fi in v5_2 lacks 1, 7, 10 and 14.
    EXPECT_THAT(elementIdsOf(infoOf(EntryPoint::gaapFiscal, v6_6)),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24));
    EXPECT_THAT(elementIdsOf(infoOf(EntryPoint::fi, v5_2)),
                ElementsAre(0, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21));
    EXPECT_THAT(numbersOf(infoOf(EntryPoint::ins, v6_6).getReportElementCodes()),
                ElementsAre(5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27));
    EXPECT_THAT(infoOf(EntryPoint::fi, v5_3).getLegalRestrictionReportElementInfos(),
                ElementsAre(Key(ReportElementId{5}), Key(ReportElementId{6})));

    // Kept in a variable because elements may refer into it. With a temporary, the checks below
    // could read a destroyed object.
    const TaxonomyInfo bank = infoOf(EntryPoint::fi, v6_6);
    const auto& elements = bank.getReportElementInfos();
    EXPECT_FALSE(elements.at(ReportElementId::incomeStatement).hasKind());
    // The same name that concept code 101 has for fi in v6_6, so the two tables have to change
    // together.
    EXPECT_EQ(elements.at(ReportElementId::fixedAssetsGross).hypercube, u"cubeBanksTanIntan.nt.ass.gross");
    EXPECT_THAT(elements.at(ReportElementId::taxableIncomeInSpecialCases).rootConceptNames,
                ElementsAre(u"bsBanks", u"is"));
    EXPECT_FALSE(bank.getTransferRecords().front().active);
    EXPECT_TRUE(bank.getModuleFlag());
    EXPECT_FALSE(infoOf(EntryPoint::fi, v6_3).getModuleFlag());
}

} // namespace
} // namespace tarmeko_7_43
