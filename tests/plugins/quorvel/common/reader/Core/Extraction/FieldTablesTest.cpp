/*
 * Tests how field names are sorted by the source of their values: header data, amounts before a
 * transfer, plain concepts and cells of a hypercube. A small taxonomy of one-letter concepts
 * serves as the ground, declared in the namespace of the gaap module so that names with that
 * prefix find them. One helper builds the tables for a list of names, another renders the cells of
 * a single table field as short strings. Further tests cover refused names, the cache of tables
 * and an alias that depends on the entry point.
 */
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Extraction/FieldTables.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;
using namespace arcroles;

using Names = std::vector<std::string>;

constexpr std::u16string_view date = TaxonomyVersion::v6_6.getDate();

// Derives the info from two schema addresses of the same date, that of gcd and that of the
// statement, so no instance has to be read.
TaxonomyInfo infoFor(EntryPoint statement) {
    const std::u16string hrefs[] = {makeEntryPointAddress(EntryPoint::gcd, date),
                                    makeEntryPointAddress(statement, date)};
    return TaxonomyInfo::createFromSchemaRefs(u"id", hrefs);
}

/// The amounts P and Q lie in the hypercube H, which each reaches by an arc of its own. H has the typed dimension K,
/// the dimension D with A above B and C, and the dimension E with M above C. The amount X stands alone, Y is in the
/// tuple T, and S is a text.
class FieldTablesTest : public Test {
protected:
    FieldTables classify(const Names& fields) const { return {fields, taxonomy.get(), info}; }
    QualifiedName gaap(std::u16string_view name) const { return {info.getModuleNamespace(Module::gaap), name}; }

    /// For each cell in which the primary item fills the field: its members, then its typed axes.
    Names cellsOf(const std::string& field, char primaryItem) const {
        const FieldTables tables = classify({field});
        Names cells;
        for (const FieldTables::TableFieldEntry* entry : tables.findTableFields(taxonomy[primaryItem])) {
            std::string& cell = cells.emplace_back();
            for (const auto& [axis, value] : entry->target.members)
                cell += toUtf8(value.getMember().getLocalName());
            // Sorts single characters, which works as long as each member has a one-letter name.
            // The typed axes are appended afterwards to stay out of the sorting, as in "BM by K".
            std::ranges::sort(cell);
            for (const auto& [axis, value] : entry->target.typedAxes)
                cell += " by " + toUtf8(axis.getLocalName());
        }
        return cells;
    }

    // Stands before the taxonomy, whose initializer asks it for the target namespace.
    const TaxonomyInfo info = infoFor(EntryPoint::gaapFiscal);
    // C lies below A as well as below M, so it is a valid value for both D and E. The ambiguous
    // case among the refused fields depends on that.
    const TestTaxonomy taxonomy{{
        .declarations = items("PQABCMXY") + tuples("T", "Y") + hypercubes("H") + dimensions("DE") + declare("Z", "") +
                        dimensions("K", "xbrldt:typedDomainRef='#Z'") +
                        declare("S", "substitutionGroup='xbrli:item' type='xbrli:stringItemType'"),
        .links = link("definitionLink", arcs(all, "PH QH") + arcs(hypercubeDimension, "HD HE HK") +
                                            arcs(dimensionDomain, "DA EM") + arcs(domainMember, "AB AC MC")),
        .targetNamespace = info.getModuleNamespace(Module::gaap),
    }};
};

TEST_F(FieldTablesTest, SortsFieldsByTheSourceOfTheirValues) {
    const FieldTables tables = classify({"ndh:stichtag", "gaap:X", "gaap:X.NIL", "gaap:X.beforeTransfer", "gaap:S",
                                         "gaap_2022_05_02:S", "gaap_2012_06_01:X"});

    EXPECT_THAT(tables.getHeaderFields(), ElementsAre(Pair(QualifiedName(u"ndh", u"stichtag"), "ndh:stichtag")));
    EXPECT_THAT(tables.getPreTransferFields(), ElementsAre(Pair(gaap(u"X"), "gaap:X.beforeTransfer")));
    EXPECT_THAT(tables.findConceptField(gaap(u"X")), Pointee(Eq("gaap:X")));
    EXPECT_THAT(tables.findConceptField(gaap(u"X.NIL")), Pointee(Eq("gaap:X.NIL")));
    // S and X are each listed with and without a date in the prefix. The name dated 2022_05_02
    // beats the undated one, the name dated 2012_06_01 loses to it, and neither loser counts as
    // ignored.
    EXPECT_THAT(tables.findConceptField(gaap(u"S")), Pointee(Eq("gaap_2022_05_02:S")));
    EXPECT_THAT(tables.getIgnoredFields(), IsEmpty());
}

TEST_F(FieldTablesTest, NotesOnlyThoseUnusableFieldsThatBelongToTheFiling) {
    // Of the concepts here, only X has an amount before the transfer: P lies in a hypercube, S is
    // a text, T is a tuple and Y sits inside one. X in turn has no cells, so "valueOf" does not
    // fit it.
    const Names ignored = {"gaap:unknown",          "gcd:unknown",           "gaap:P.NIL",
                           "gaap:P.beforeTransfer", "gaap:S.beforeTransfer", "gaap:T.beforeTransfer",
                           "gaap:Y.beforeTransfer", "gaap:X.valueOf",        "gaap:unknown_gaap:P.valueOf"};
    // These five leave no trace in the ignored fields, not even the last two, although they carry
    // the gaap prefix.
    Names fields = {"ins:bsIns.ass", "other:X", "X", "gaap:microBilG", "gaap:cube_.nt.ass.net.reported"};
    fields.insert(fields.end(), ignored.begin(), ignored.end());

    const FieldTables tables = classify(fields);
    // Compares the order too: the ignored fields come out as they were passed in.
    EXPECT_THAT(tables.getIgnoredFields(), ElementsAreArray(ignored));
    EXPECT_THAT(tables.getPreTransferFields(), IsEmpty());
}

TEST_F(FieldTablesTest, FindsTheCellsOfATableFieldAlsoIfTwoArcsLeadToItsHypercube) {
    EXPECT_THAT(cellsOf("gaap:H.reported", 'Q'), ElementsAre(" by K"));
    EXPECT_THAT(cellsOf("gaap:B_gaap:M_gaap:P.valueOf", 'P'), ElementsAre("BM by K"));
    // Q reaches the same hypercube as P, but the field names P as its primary item, so Q must not
    // fill it.
    EXPECT_THAT(cellsOf("gaap:B_gaap:M_gaap:P.valueOf", 'Q'), IsEmpty());
    // The suffix "subPos" selects what lies below A, here B and C, but not A itself. With M fixed
    // for E, that makes two cells.
    EXPECT_THAT(cellsOf("gaap:A.subPos_gaap:M_gaap:H.valueReported", 'P'), UnorderedElementsAre("BM by K", "CM by K"));
}

TEST_F(FieldTablesTest, RefusesATableFieldThatContradictsTheTaxonomy) {
    const std::string ambiguous = "ein referenzierter Dimensionswert ist für mehrere Dimensionen zugleich gültig: ";
    // In order: B named twice, C valid for D and E alike, B competing with "A.subPos" for D, X
    // being a member of no dimension, and B having nothing below it to select.
    const std::pair<std::string, std::string> cases[] = {
        {"gaap:B_gaap:B_gaap:P.valueOf", "mehrfacher Verweis auf Konzept: " + toUtf8(gaap(u"B").toString())},
        {"gaap:C_gaap:P.valueOf", ambiguous + toUtf8(gaap(u"C").toString())},
        {"gaap:A.subPos_gaap:B_gaap:P.valueOf", ambiguous + toUtf8(gaap(u"B").toString())},
        {"gaap:X_gaap:P.valueOf", "es wurde kein passender Hypercube gefunden."},
        {"gaap:B.subPos_gaap:P.valueOf", "es wurde kein passender Hypercube gefunden."},
    };
    // Classifies one field at a time, since the first refusal throws and would hide the others.
    for (const auto& [field, reason] : cases)
        EXPECT_THAT([&] { classify({field}); },
                    ThrowsMessage<std::runtime_error>(
                        Eq("Tabellenbezogener ORX-Feldname '" + field + "' nicht handhabbar, " + reason)));
}

TEST_F(FieldTablesTest, AreKeptForEachListOfNames) {
    const FieldTablesCache cache(taxonomy.get(), info);
    const FieldTables& first = cache.get({"gaap:X"});
    // Asks for another list in between: it must not get the tables of the first, and the reference
    // taken above must still be what the cache returns for the first list.
    EXPECT_EQ(cache.get({"gaap:S"}).findConceptField(gaap(u"X")), nullptr);
    EXPECT_EQ(&cache.get({"gaap:X"}), &first);
}

// The taxonomy is the same both times and declares neither concept, so the info alone makes the
// difference.
TEST_F(FieldTablesTest, NetIncomeIsAnAliasOnlyForMicroEntities) {
    const TaxonomyInfo micro = infoFor(EntryPoint::gaapMicroBilG);
    EXPECT_EQ(FieldNameResolver(taxonomy.get(), micro).parseAliased(u"gaap:is.netIncome"), gaap(u"ismi.netIncome"));
    EXPECT_EQ(FieldNameResolver(taxonomy.get(), info).parseAliased(u"gaap:is.netIncome"), gaap(u"is.netIncome"));
}

} // namespace
} // namespace tarmeko_7_43::test
