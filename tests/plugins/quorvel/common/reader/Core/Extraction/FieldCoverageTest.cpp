/*
 * Checks that each of the 300 field names of the rule set turns up among the values extracted from
 * at least one filing. Broad filings come first: one with table cells, two with a legal status,
 * then a plain one for each of six entry points. For a name still missing, a writer looks up the
 * concept in the taxonomy of that entry point and builds a single fact for it, wrapped in the
 * tuples around it. All extractions strike names from one shared set, which has to be empty in the
 * end.
 */
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "tests/config/taxonomy/support/SampleArchive.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"
#include "tests/plugins/quorvel/common/reader/Core/Extraction/Extraction.h"

#include <gmock/gmock.h>

#include <set>

namespace tarmeko_7_43::test {
namespace {

/// Writes the fact that a field is named after, inside the tuples that the sample taxonomy provides for it.
class FactWriter {
public:
    // Discovers the plain filing just to get its taxonomy into the context of the run, where write
    // looks up the concepts. The archive must be read first, because the discovery takes its
    // grammar pool.
    explicit FactWriter(EntryPoint entryPoint) {
        m_archive.readBuffer(sampleArchive(), /*buildPool=*/true);
        m_run.context.setOption(Option::vytValidation, true);
        Discovery(m_cache, m_archive.getGrammarPool())
            .discoverInstance(FilingBuilder(entryPoint).xml(), ResultHandler(), m_run.context);
    }

    /// Nothing if the field names no concept of this entry point.
    std::optional<Item> write(const std::string& field) const {
        // Keeps the colon, so "gaap:X" gives "gaap:". Without a colon, npos + 1 wraps to 0 and the
        // prefix is empty.
        const std::string prefix = field.substr(0, field.find(':') + 1);
        std::u16string name = toUtf16(field);
        const bool isNil = erase(name, nilSuffix);
        const bool isAccordingTo = erase(name, accordingToPrefix);
        erase(name, u".beforeTransfer");

        const FieldNameResolver names(*m_run.context.getTaxonomy(), m_run.context.getTaxonomyInfo());
        const Concept* subject = m_run.context.getTaxonomy()->getConcept(names.parseFieldName(name));
        if (!subject)
            return std::nullopt;
        // A tuple has no value of its own, so a member of the substitution group of its first
        // child is written instead, and the loop below wraps it again. Both calls of front need a
        // tuple with a child whose group has members.
        if (subject->isTuple())
            subject = subject->getChildren().front()->getSubstitutionGroupMembers().front();

        Item item = itemOf(*subject, prefix);
        if (isNil)
            item.value = nil;
        // Climbs outwards: each round puts what has been built so far into the next tuple, as its
        // only child, until there is no further one. X inside T inside U grows from X to T{X} to
        // U{T{X}}.
        while ((subject = findTuple(*subject, isAccordingTo)))
            item = tuple(prefix + toUtf8(subject->getName()), {item});
        return item;
    }

private:
    // Cuts out the first occurrence, wherever in the name it stands, and tells whether there was
    // one.
    static bool erase(std::u16string& name, std::u16string_view part) {
        const std::size_t at = name.find(part);
        if (at != name.npos)
            name.erase(at, part.size());
        return at != name.npos;
    }

    static Item itemOf(const Concept& subject, const std::string& prefix) {
        const std::string name = prefix + toUtf8(subject.getName());
        // Asked before the numeric test, since monetary types are numeric as well and would lose
        // the choice between stock and flow.
        if (subject.getType().isMonetaryItemType())
            return subject.getPeriodType() == PeriodType::instant ? stock(name, "1.00") : flow(name, "1.00");
        if (subject.getType().isNumericItemType())
            return number(name, "1");
        if (subject.getTypeText().ends_with(u"dateItemType"))
            return text(name, "2021-12-31");
        return text(name, subject.getType().isBooleanItemType() ? "true" : "");
    }

    static const Concept* findTuple(const Concept& child, bool isAccordingTo) {
        const Concept* head = child.getSubstitutionGroupHead();
        // A tuple declares the head of a substitution group as its content and the members stand
        // in for it, so the parents of the head take precedence over those of the child.
        const auto tuples = (head && !head->getParents().empty() ? *head : child).getParents();
        // A sole parent is taken whatever its name. Among several, the first that agrees with the
        // flag wins; if none does, the null result ends the wrapping.
        for (const Concept* tuple : tuples)
            if (tuples.size() == 1 || tuple->getName().starts_with(u"genInfo.report.id.accordingTo") == isAccordingTo)
                return tuple;
        return nullptr;
    }

    // Stands before m_run, which gets its address.
    Archive m_archive;
    TaxonomyCache m_cache{true};
    TestRun m_run{&m_archive};
};

FilingBuilder filingWithAllTables() {
    const std::string sum = "table.kke.sumEquityAccounts.sumYearEnd";
    FilingBuilder filing;
    for (const std::string_view balance : {"dim_taxBal", "dim_comBal", "dim_diffComToTaxBal"}) {
        filing.add(flow("accDepr.DeprPeriod.EStG7g_2", "1.00").in(scheduleCell("bs.ass.fixAss", balance)));
        // Eight names for each of three balances make 24 facts; ".begin", for example, gives
        // "table.kke.sumEquityAccounts.sumYearEnd.begin".
        for (const char* change : {"", ".begin", ".capAdjust6bRes", ".capitalAdjustmentOther", ".capitalMovements",
                                   ".deposits", ".incomeShare", ".withdrawals"})
            filing.add(flow(sum + change, "1.00").in(equityCell("A", "", balance)));
    }
    // Nine accounts in two groups make 18 facts of the same concept, which differ in their cell
    // alone.
    for (const std::string group : {".limitedPartners.", ".unlimitedPartners."})
        for (const char* account :
             {"endowmentCapital", "foreignCurrTranslationDiff", "netIncomeLoss", "participationReserves", "profitLoss",
              "retainedProfitLoss", "revenueReserves", "taxAdjustmentItem", "uncalledContributionsGenPartner"})
            filing.add(flow(sum, "1.00").in(equityCell("A", group + account)));
    return filing.add(flow("all_short", "1.00").in(scheduleCell()))
        .add(businessItem("balanceSheet", "1", "bs.ass", "1.00"))
        .add(businessItem("balanceSheet", "1", "bs.eqLiab", "1.00"))
        .add(businessItem("IncomeStatement", "1", "is.netIncome", "1.00"));
}

TEST(FieldCoverage, EveryFieldOfTheRuleSetCanBeReachedFromAFiling) {
    const std::vector<std::string> fields = ruleSetFields();
    // Guards against a list that is cut short: with no names at all, the last check would pass
    // without having tested anything.
    ASSERT_EQ(fields.size(), 300U);
    std::set<std::string> unreached(fields.begin(), fields.end());
    const auto read = [&](const FilingBuilder& filing) {
        for (const FieldValue& value : Extraction(filing).values)
            unreached.erase(value.name);
    };

    read(filingWithAllTables());
    read(FilingBuilder().set(choice::legalStatus("EUN")));
    read(FilingBuilder().set(choice::legalStatus("KG")).add(shareholder({shareKey("1", "2")})));
    using enum EntryPoint;
    for (const EntryPoint entryPoint : {gaapFiscal, gaapMicroBilG, braFiscal, fi, ins, pi}) {
        read(FilingBuilder(entryPoint));
        const FactWriter facts(entryPoint);
        // Loops over a copy, because read erases from the set meanwhile and would invalidate the
        // iterator. A name reached during the loop may be written once more, which does no harm.
        for (const std::string& field : std::set(unreached))
            if (const std::optional<Item> fact = facts.write(field))
                read(FilingBuilder(entryPoint).set(*fact));
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

} // namespace
} // namespace tarmeko_7_43::test
