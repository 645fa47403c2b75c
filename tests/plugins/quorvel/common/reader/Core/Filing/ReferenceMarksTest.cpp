// Marks that the sample taxonomy cannot carry: faulty ones, and those of several references or of old versions.

#include "reader/Core/Filing/TaxonomyIndex.h"
#include "reader/Core/Text/StandardUris.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"

#include <regex>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using namespace versions;

std::string mark(std::string_view name, std::string_view text = "true") {
    return logText("<t:", name, ">", text, "</t:", name, ">");
}

// Each reference gets the same label 'r' at first; filesOf replaces it, as arcs could not tell
// several references apart otherwise.
std::string reference(const std::string& marks, std::u16string_view role = roles::mandatoryDisclosureRef) {
    return logText("<link:reference xlink:type='resource' xlink:label='r' xlink:role='", role, "'>", marks,
                   "</link:reference>");
}

/// A taxonomy with one presented concept that has these references.
struct Marking {
    // The order of the fields matters, because the tests fill them by position: references, entry
    // point, version, module, name.
    std::vector<std::string> references;
    EntryPoint entryPoint = EntryPoint::gaapFiscal;
    TaxonomyVersion version = v6_6;
    Module module = Module::gaap; ///< Gives the schema its namespace.
    std::string name = "position";
    // Goes into the element of the concept as it stands, so a test can turn the concept into a
    // tuple by replacing it.
    std::string kind = "type='xbrli:stringItemType' substitutionGroup='xbrli:item' xbrli:periodType='instant'";
    std::string declarations = {};
};

const std::string tupleKind = "substitutionGroup='xbrli:tuple'";

/// The choice of the kind of institution, with one option.
std::string kindsOfInstitution(std::string_view option) {
    // The tuple refers to the head alone, and the option joins through its substitution group. The
    // option can therefore have any name, even one that the index refuses.
    return logText("<element name='genInfo.report.id.kindOfFinancialInstitution' ", tupleKind,
                   "><complexType><choice><element ref='t:kind.head'/></choice></complexType></element>",
                   item("kind.head"), "<element name='", option,
                   "' type='xbrli:stringItemType' substitutionGroup='t:kind.head' xbrli:periodType='instant'/>");
}

// Makes a single schema with its linkbase inside: the concept is presented below a root, and one
// arc leads from it to each of its references.
Files filesOf(const Marking& marking) {
    const auto arc = [](std::string_view kind, std::u16string_view arcrole, std::string_view from, std::string_view to,
                        std::size_t order) {
        return logText("<link:", kind, "Arc xlink:type='arc' xlink:arcrole='", arcrole, "' xlink:from='", from,
                       "' xlink:to='", to, "' order='", order, "'/>");
    };
    // Both links bring their own locators, since an arc connects only labels within the same
    // extended link.
    const auto link = [](std::string_view kind, const std::string& content) {
        return logText("<link:", kind, "Link xlink:type='extended' xlink:role='", roles::link, "'>", loc("root"),
                       loc("subject"), content, "</link:", kind, "Link>");
    };
    std::string references;
    // The position in the list serves twice, for the label and for the order of the arc. The first
    // reference becomes 'r0' with order 0, the second 'r1' with order 1, so the taxonomy keeps the
    // sequence that the tests about order rely on.
    for (std::size_t order = 0; order < marking.references.size(); ++order) {
        const std::string label = logText("r", order);
        references += std::regex_replace(marking.references[order], std::regex("'r'"), "'" + label + "'");
        references += arc("reference", arcroles::conceptReference, "subject", label, order);
    }
    const std::string text =
        schema(logText(item("root"), "<element id='subject' name='", marking.name, "' ", marking.kind, "/>",
                       marking.declarations),
               linkbase(link("presentation", arc("presentation", arcroles::parentChild, "root", "subject", 1)) +
                        link("reference", references)));
    // Exchanges the namespace in the finished text, so that the concept belongs to the module and
    // version under test although the helpers write the test namespace.
    return {{"t.xsd", std::regex_replace(text, std::regex(toUtf8(testNamespace)),
                                         toUtf8(makeModuleNamespace(marking.module, marking.version.getDate())))}};
}

// Discovers the schema made from a marking and indexes it. The info comes from entry point
// addresses and not from the schema, so one small schema can pose as a part of any entry point and
// version.
class Indexed {
public:
    explicit Indexed(const Marking& marking) : m_shared(filesOf(marking)) {
        const std::u16string hrefs[] = {makeEntryPointAddress(EntryPoint::gcd, marking.version.getDate()),
                                        makeEntryPointAddress(marking.entryPoint, marking.version.getDate())};
        m_info = TaxonomyInfo::createFromSchemaRefs(u"id", hrefs);
        // Prints the findings if the schema itself is invalid, so that a mistake in a test's
        // markup is not taken for a faulty mark.
        EXPECT_TRUE(m_run.discover()) << PrintToString(m_run.sink.findings);
        m_index.emplace(m_run.taxonomy(), m_info);
    }

    // The constructor has filled the index. NOLINTBEGIN(bugprone-unchecked-optional-access)
    const ReferenceMarks* operator->() const { return &m_index->getMarks(); }

    // A faulty mark does not make the constructor throw; the exception comes when the marks are
    // asked for. Marks without a fault give "none", so accepted and refused cases fit into one
    // table.
    std::string fault() const {
        try {
            m_index->getMarks();
            return "none";
        } catch (const FatalErrorException& fault) {
            return fault.getMessage();
        }
    }
    // NOLINTEND(bugprone-unchecked-optional-access)

private:
    // Stands before m_run, which is built from it.
    Shared m_shared;
    DiscoveryRun m_run{m_shared};
    TaxonomyInfo m_info;
    std::optional<TaxonomyIndex> m_index;
};

TEST(ReferenceMarks, KeepsTheFirstInconsistencyForWhoeverAsks) {
    constexpr EntryPoint bra = EntryPoint::braFiscal;
    // Puts a gcd concept into a filing for fi, together with the tuple that offers the option. A
    // mark ending in A matches the option "kind.A", whereas one ending in B has no counterpart.
    const auto bank = [](std::string marks, std::string_view option = "kind.A") {
        return Marking{.references = {std::move(marks)},
                       .entryPoint = EntryPoint::fi,
                       .module = Module::gcd,
                       .declarations = kindsOfInstitution(option)};
    };
    const std::string notForEbv = reference(mark("EBV", "false"));
    // The first rows show that dates are compared by value: 2020-01-01 and 01.01.2020 agree,
    // 2020-01-01 and 2021-01-01 do not, and an end on 2019-12-31 contradicts a start on
    // 2020-01-01. The EBV mark depends on entry point and module: "true" passes for gaapFiscal but
    // is a fault for a gaap concept under braFiscal, and "false" is one for a concept of the bra
    // module.
    const std::pair<Marking, const char*> cases[] = {
        {{{reference(mark("fiscalValidSince", "2020-01-01")), reference(mark("fiscalValidSince", "01.01.2020"))}},
         "none"},
        {{{reference(mark("fiscalValidSince", "2020-01-01")), reference(mark("fiscalValidSince", "2021-01-01"))}},
         "position ist mit widerspruechlichen 'fiscalValidSince'-/'fiscalValidThrough'-Auszeichnungen versehen."},
        {{{reference(mark("ValidThrough", "2019-12-31") + mark("ValidSince", "2020-01-01"), roles::reference)}},
         "position ist mit widerspruechlichen 'ValidSince'-/'ValidThrough'-Auszeichnungen versehen."},
        {{{reference(mark("EBV"))}}, "none"},
        {{{reference(mark("EBV"))}, bra}, "position existiert eine 'EBV'-Auszeichnung mit dem Wert 'true'."},
        {{{notForEbv}, bra, v6_6, Module::bra}, "position existiert eine 'EBV'-Auszeichnung mit dem Wert 'false'."},
        {{{reference(mark("LUF", "1"))}, bra}, "existiert eine 'LUF'-Auszeichnung mit einem unbekanntem Wert: 1"},
        {{{notForEbv, notForEbv}, bra}, "existieren mehrere fiskalische Referenzen mit Branchenauszeichnungen."},
        {{{reference(mark("fiscalValidSince", "2020-01-01")), notForEbv}, bra}, "'fiscalValidThrough'-Auszeichnung."},
        {{.references = {notForEbv}, .entryPoint = bra, .kind = tupleKind}, "ist mit Branchenauszeichnungen versehen."},
        {bank(reference(mark("kindOfFinancialInstitutionA"))), "none"},
        {bank(reference(mark("kindOfFinancialInstitutionB"), roles::reference)), "Institutartentupels entspricht."},
        {bank(reference(mark("kindOfFinancialInstitutionA", "false"))), "}position"},
        {bank(reference(""), "A"), "entspricht nicht dem erwarteten Format: A"},
        {{{}, EntryPoint::fi}, "genInfo.report.id.kindOfFinancialInstitution."},
    };
    // Compares only the end of the message, so the cases can leave out its beginning. The expected
    // "}position" stands for a message that ends with the concept's qualified name, whose
    // namespace is in braces.
    for (const auto& [marking, fault] : cases)
        EXPECT_THAT(Indexed(marking).fault(), EndsWith(fault));
}

// Each mark fails for a reason of its own: the first has the wrong role for its reference, the
// second a leading space, and the dates have a two-digit year, a time of day and a month 13. If
// one of the dates were read, the concept would appear as transmittable.
TEST(ReferenceMarks, IgnoresWhatIsNotWrittenExactly) {
    const Indexed marks({{reference(mark("fiscalRequirement", "Mussfeld"), roles::reference),
                          reference(mark("fiscalRequirement", " Mussfeld") + mark("ValidSince", "31.12.19") +
                                    mark("ValidSince", "2019-12-31T00:00:00") + mark("ValidSince", "31.13.2019"))}});
    EXPECT_THAT(marks->mandatory, IsEmpty());
    EXPECT_THAT(marks->transmittable, IsEmpty());
}

// The same two references are given in both orders. With the expired one first, its end date also
// applies to the requirement that follows; with the requirement first, the later date no longer
// reaches it.
TEST(ReferenceMarks, AFiscalDateLimitsItsOwnReferenceAndTheLaterOnes) {
    const std::string required = reference(mark("fiscalRequirement", "Mussfeld"));
    const std::string expired = reference(mark("fiscalValidThrough", "2000-01-01"));
    EXPECT_TRUE(Indexed({{expired, required}})->mandatory.at(0).validity.through.has_value());
    EXPECT_FALSE(Indexed({{required, expired}})->mandatory.at(0).validity.through.has_value());
}

TEST(ReferenceMarks, CorrectsSingleVersions) {
    const std::string expired = reference(mark("ValidThrough", "2000-01-01"));
    // An expired concept is listed as transmittable only if its date has been taken over, so an
    // empty list means that the date was disregarded.
    const auto isDated = [&](EntryPoint entryPoint, TaxonomyVersion version, const char* name) {
        return !Indexed({{expired}, entryPoint, version, getModule(entryPoint), name})->transmittable.empty();
    };
    const char* reversal = "fpl.additions.releaseInvestmentDeductionEStG7g_2.reversal4PrevYear";
    // Each name is tried in two adjacent versions with the same mark. The date is dropped in 6.5
    // but kept in 6.4, and dropped in 6.0 but kept in 6.1, so a correction must look at the
    // version and not just at the name.
    EXPECT_FALSE(isDated(EntryPoint::gaapFiscal, v6_5, reversal));
    EXPECT_TRUE(isDated(EntryPoint::gaapFiscal, v6_4, reversal));
    EXPECT_FALSE(isDated(EntryPoint::fi, v6_0, "bsBanks.ass.surplusFromOffsetting"));
    EXPECT_TRUE(isDated(EntryPoint::fi, v6_1, "bsBanks.ass.surplusFromOffsetting"));

    const Indexed bank({{reference(mark("notPermittedFor", "steuerlich"))},
                        EntryPoint::fi,
                        v6_2,
                        Module::fi,
                        "bsBanks.eqLiab.equity.taxbalanceGenerally.contribCorrection"});
    // Although a single concept carries the mark, two entries are expected, and both concern
    // submission. The list for tax stays empty, despite the value "steuerlich".
    EXPECT_THAT(bank->notPermittedForSubmission, SizeIs(2));
    EXPECT_THAT(bank->notPermittedForTax, IsEmpty());
}

} // namespace
} // namespace tarmeko_7_43::test
