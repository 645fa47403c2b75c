/*
 * Runs the taxonomy reader against the sample archive and checks that what it loads agrees with
 * the built-in catalogue of concepts, dimensions and networks. Each test builds a sample, whose
 * constructor discovers the taxonomy through a small instance document; the test then inspects the
 * result or the findings collected on the way. Parameterised tests repeat the basic checks for
 * several entry points, while the remaining ones look at details of a single one. The parsed
 * archive is shared by all samples, so it has to stay unchanged.
 */
#include "reader/Core/Dimensions/Dimension.h"
#include "reader/Core/Dimensions/Hypercube.h"
#include "reader/Core/Discovery/Discovery.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/XbrlValidation/TaxonomyValidator.h"
#include "tests/config/taxonomy/support/SampleArchive.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {
namespace {

using namespace versions;
using enum ConceptCode;
using enum DimensionCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Read once, on first use, and then shared. The lambda allows the archive to be filled before it
// becomes const.
const Archive& archive() {
    static const Archive shared = [] {
        Archive read;
        read.readBuffer(sampleArchive(), true);
        return read;
    }();
    return shared;
}

/// A run that has discovered gcd together with a statement module.
class Sample : public TestRun {
public:
    // Leaves a complete result behind: once it returns, taxonomy, findings and log can be
    // inspected. `facts` is inserted after the schema reference and may be empty.
    Sample(EntryPoint entryPoint, TaxonomyVersion version, std::string_view facts = {}) : TestRun(&archive()) {
        // Threshold and options are set before the discovery so that they already apply to it.
        logger.threshold = RecordingLogger::Level::warn;
        context.setOption(Option::vytValidation, true);
        context.setOption(Option::dimensionalValidation, true);

        // Both modules get their address from the same version date, so that one instance never
        // mixes versions.
        const auto href = [&](EntryPoint each) { return toUtf8(makeEntryPointAddress(each, version.getDate())); };
        const std::string content =
            logText("<link:schemaRef xlink:type='simple' xlink:href='", href(entryPoint), "'/>", facts);
        // The grammar pool belongs to the shared archive, whereas the taxonomy cache is this
        // sample's own.
        Discovery(m_cache, archive().getGrammarPool())
            .discoverInstance(envelope(block(instance(content, href(EntryPoint::gcd)))), ResultHandler(), context);
    }

    // Requires that the discovery produced a taxonomy; the pointer is not tested.
    const Taxonomy& taxonomy() const { return *context.getTaxonomy(); }
    const TaxonomyInfo& info() const { return context.getTaxonomyInfo(); }

    const Concept& operator[](ConceptCode code) const { return get(info().getConceptName(code)); }
    const Concept& get(const QualifiedName& name) const {
        if (const Concept* found = taxonomy().getConcept(name))
            return *found;
        // A missing concept throws with its name, so GoogleTest fails the test at that point and
        // no caller has to test for null.
        throw std::out_of_range(toUtf8(name.toString()));
    }

    /// The axis of the one hypercube that has this primary item.
    const Dimension& axisOf(ConceptCode item, DimensionCode axis) const {
        // With no hypercube, or with several, the axis would be ambiguous; both cases end in the
        // exception below, as does an axis that the hypercube lacks.
        const Concept::Hypercubes& cubes = (*this)[item].getPrimaryItems();
        const Dimension* found =
            cubes.size() == 1 ? cubes.begin()->second->getDimension(info().getDimensionConcept(axis)) : nullptr;
        return found ? *found : throw std::out_of_range("no such axis");
    }

private:
    TaxonomyCache m_cache{true};
};

class EveryEntryPoint : public testing::TestWithParam<std::pair<EntryPoint, TaxonomyVersion>> {
protected:
    // GoogleTest creates the fixture anew for each test and parameter, so each combination runs
    // its own discovery and starts with empty findings.
    Sample sample{GetParam().first, GetParam().second};
};

// Seven entry points in one version, and `gaapFiscal` once more in v5_3 to cover another version.
// With three parameterised tests this makes 24 runs.
INSTANTIATE_TEST_SUITE_P(SampleTaxonomy, EveryEntryPoint,
                         testing::Values(std::pair(EntryPoint::gaapFiscal, v6_6),
                                         std::pair(EntryPoint::gaapMicroBilG, v6_6),
                                         std::pair(EntryPoint::braFiscal, v6_6),
                                         std::pair(EntryPoint::braMicroBilG, v6_6), std::pair(EntryPoint::fi, v6_6),
                                         std::pair(EntryPoint::ins, v6_6), std::pair(EntryPoint::pi, v6_6),
                                         std::pair(EntryPoint::gaapFiscal, v5_3)));

TEST_P(EveryEntryPoint, LoadsAndIsValid) {
    // Stops here if the discovery already had findings. Those reported further down can then only
    // stem from the two validation steps.
    ASSERT_THAT(sample.sink.findings, IsEmpty());
    EXPECT_EQ(sample.info().getVersion(), GetParam().second);

    TaxonomyValidator::validate(sample.taxonomy(), sample.context);
    TaxonomyValidator::validateDimensional(sample.taxonomy(), sample.context);
    EXPECT_THAT(sample.sink.findings, IsEmpty());
    EXPECT_THAT(sample.logger.lines, IsEmpty());
}

/// All codes from the first of their type to `last`.
template <class Code>
std::vector<Code> codesUpTo(Code last) {
    std::vector<Code> codes;
    // Counts from 0 and includes `last`, so a `last` with the value 3 yields four codes. The
    // enumeration has to be numbered without gaps.
    for (std::int32_t number = 0; Code{number} <= last; ++number)
        codes.push_back(Code{number});
    return codes;
}

TEST_P(EveryEntryPoint, HasAllThatTheCatalogueNames) {
    const TaxonomyInfo& info = sample.info();
    // A set, since the sources overlap and each name needs only one lookup.
    std::set<QualifiedName> names;
    for (const ConceptCode code : codesUpTo(NoConcept))
        names.insert(info.getConceptName(code));
    for (const DimensionCode code : codesUpTo(DimTaxTrans))
        names.insert(info.getDimensionConcept(code));
    // The two calls have to refer to the same container, otherwise the iterators would not form a
    // range.
    for (const ConceptGroupCode code : codesUpTo(ConceptGroupCode::UnlimitedPartnerGroups))
        names.insert(info.getConceptGroup(code).begin(), info.getConceptGroup(code).end());
    for (const TransferRecord& record : info.getTransferRecords())
        for (const auto name :
             {record.rootConcept, record.labelConcept, record.actualPeriodConcept, record.previousPeriodConcept})
            if (!name.empty())
                names.emplace(info.getModuleNamespace(Module::gaap), name);
    // A code without a concept may contribute an empty name, which no taxonomy could contain.
    names.erase(QualifiedName());

    // Guards against a hollow success: with a nearly empty catalogue the loop below would have
    // little or nothing to check.
    EXPECT_GT(names.size(), 100U);
    for (const QualifiedName& name : names)
        EXPECT_TRUE(sample.taxonomy().getConcept(name)) << toUtf8(name.toString());

    // Every network id in the catalogue has to lead to at least one network of the loaded
    // taxonomy.
    const NetworkContainer& networks = sample.taxonomy().getNetworkContainer();
    for (const NetworkCode code : codesUpTo(NetworkCode::NoNetwork))
        EXPECT_THAT(networks.getNetworks(info.getNetworkId(code)), Not(IsEmpty()))
            << toUtf8(info.getNetworkId(code).toString());
}

TEST_P(EveryEntryPoint, HasTheEquityAccountsTable) {
    const auto name = [&](ConceptCode code) { return sample.info().getConceptName(code); };
    // A typed axis takes free values, here the key of a partner, and so has no list of members.
    // The kinds of accounts form an explicit axis, where each kind must be a member.
    EXPECT_TRUE(sample.axisOf(KKESumYearEnd, DimPartnerKey).isTyped());
    for (const ConceptCode kind : {KKEAllKindsOfEquityAccounts, KKELimitedPartners, KKEUnlimitedPartners})
        EXPECT_TRUE(sample.axisOf(KKESumYearEnd, DimKindsOfEquityAccounts).getMember(name(kind)));
    // Both tables, equity accounts and fixed assets, must offer the same three columns.
    for (const ConceptCode column : {DimTaxBal, DimComBal, DimDiffComToTaxBal}) {
        EXPECT_TRUE(sample.axisOf(KKESumYearEnd, DimTaxTrans).getMember(name(column)));
        EXPECT_TRUE(sample.axisOf(FixedAssetsAll, DimTaxTrans).getMember(name(column)));
    }
}

TEST(SampleTaxonomy, PositionsAreMembersAndNeverPrimaryItems) {
    const Sample sample(EntryPoint::gaapFiscal, v6_6);
    // Looked up by its name in the statement module's namespace instead of by a concept code.
    const Concept& fixedAssets = sample.get({sample.info().getStatementModuleNamespace(), u"bs.ass.fixAss"});
    EXPECT_TRUE(sample.axisOf(FixedAssetsAll, DimChangesFixedAssets).getMember(fixedAssets.getQName()));
    EXPECT_TRUE(sample.axisOf(SpecCaseBalanceSheetValueOfItem, SpecCaseBalanceSheetTableItem)
                    .getMember(fixedAssets.getQName()));
    // The position serves as a member on the axes of two tables, but no hypercube may have it as
    // primary item.
    EXPECT_THAT(fixedAssets.getPrimaryItems(), IsEmpty());
}

TEST(SampleTaxonomy, TheReaderRecognisesItsChoices) {
    const Sample sample(EntryPoint::gaapFiscal, v6_6);
    EXPECT_TRUE(sample[LegalStatus].getType().isChoice());
    EXPECT_TRUE(sample[ReportElement].getType().isRepeatableChoice());
    // The counterexample: this concept must be recognised as neither kind of choice.
    EXPECT_FALSE(sample[Shareholder].getType().isChoice() || sample[Shareholder].getType().isRepeatableChoice());
    // The options reach their tuple through the head of their substitution group. Comparing
    // addresses works because both sides come from the same sample.
    EXPECT_THAT(sample[LegalStatusASG].getSubstitutionGroupHead()->getParents(), ElementsAre(&sample[LegalStatus]));
}

/// A choice tuple of the report's identification with these options.
std::string choice(const std::string& tuple, std::initializer_list<const char*> options) {
    // The tuple's name is the prefix of each option's name: "reportStatus" with the option
    // "reportStatus.E" gives an element ending in ".id.reportStatus.reportStatus.E".
    const std::string name = "gcd:genInfo.report.id." + tuple;
    std::string xml = logText("<", name, " xmlns:gcd='", makeModuleNamespace(Module::gcd, v6_6.getDate()), "'>");
    // The options refer to the context "D", so the instance has to define one with that id.
    for (const char* option : options)
        xml += logText("<", name, ".", option, " contextRef='D'/>");
    return xml + "</" + name + ">";
}

TEST(SampleTaxonomy, OnlyARepeatableChoiceTakesSeveralOptions) {
    const auto codesFor = [](const std::string& facts) {
        // Supplies the context "D" to which the options refer. It goes in front of the facts.
        const std::string year = "<xbrli:context id='D'><xbrli:entity><xbrli:identifier scheme='urn:s'>1"
                                 "</xbrli:identifier></xbrli:entity><xbrli:period><xbrli:forever/></xbrli:period>"
                                 "</xbrli:context>";
        return Sample(EntryPoint::gaapFiscal, v6_6, year + facts).sink.codes();
    };
    EXPECT_THAT(codesFor(choice("reportElement", {"reportElements.B", "reportElements.GuV"})), IsEmpty());
    EXPECT_THAT(codesFor(choice("reportStatus", {"reportStatus.E"})), IsEmpty());
    // The matcher wants precisely this one code, so a second finding would fail the test as well.
    EXPECT_THAT(codesFor(choice("reportStatus", {"reportStatus.E", "reportStatus.V"})), ElementsAre("170105000"));
}

TEST(SampleTaxonomy, PresentsEveryReportableConceptButOne) {
    const Sample sample(EntryPoint::gaapFiscal, v6_6);
    // Merges the networks of all roles found under this id, so a concept counts as presented if
    // any of them contains it.
    const CombinedNetworks presented(
        sample.taxonomy().getNetworkContainer().getNetworks(sample.info().getNetworkId(NetworkCode::PresAnyRole)));

    // These concepts are left out of the comparison, since this entry point is not expected to
    // present them.
    const auto belongsToOtherEntryPoints = [](const Concept& each) {
        return each.getName().starts_with(u"ismi.") || each.getName() == u"nt.obligations";
    };
    // Collecting the names first makes a failure show all missing concepts at once.
    std::vector<std::string> missing;
    for (const Concept* each : sample.taxonomy().getParts())
        if (!each->isAbstract() && !presented.findNode(*each) && !belongsToOtherEntryPoints(*each))
            missing.push_back(toUtf8(each->getName()));
    // Works in both directions: another missing concept fails the test, and so does this one if it
    // gets presented.
    EXPECT_THAT(missing, ElementsAre("internalNote"));
}

TEST(SampleTaxonomy, AReportElementCombinesItsOwnNetworks) {
    const Sample sample(EntryPoint::gaapFiscal, v6_6);
    // Names the balance sheet as its one real network; the second place holds `NoNetwork`.
    const ReportElementInfo element{.networkCodes = {NetworkCode::PresBalanceSheet, NetworkCode::NoNetwork}};
    CombinedNetworks combined;
    sample.info().addConceptsOfNetworks(element, sample.taxonomy().getNetworkContainer(), combined);
    EXPECT_TRUE(combined.findNode(sample[Equity]));
    // The income statement exists in the taxonomy, as the lookup would throw otherwise; it is
    // absent here because its network was not asked for.
    EXPECT_FALSE(combined.findNode(sample[IncomeStatement]));
}

} // namespace
} // namespace tarmeko_7_43::test
