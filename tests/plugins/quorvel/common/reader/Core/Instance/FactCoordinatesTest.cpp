/*
 * Checks how facts are described by coordinates (concept, unit and dimension members), how such
 * coordinates are compared, and how the catalogue groups facts by them. The fixture supplies a
 * small taxonomy and a pattern that names four axes and leaves their values open. The tests read
 * instances built from text, turn facts into coordinates or let the catalogue do so, and compare
 * the printed results.
 */
#include "reader/Core/Instance/VytFactCatalog.h"
#include "tests/plugins/quorvel/common/reader/Core/Instance/support/TestInstance.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

/// P is a primary item, and Q is none.
struct Coordinates : Test, TestInstance {
    Coordinates()
        : TestInstance({.declarations = items("PQAB") + hypercubes("H") + dimensions("DT"),
                        .links = link("definitionLink", arcs(arcroles::all, "PH"))}) {}

    // One context and one fact that refers to it by the id. The member of D goes into the segment
    // and the typed value of T into the scenario, so both places have to be read.
    static std::string cell(char item, std::string id, char value, std::string_view partner) {
        return xbrlContext({.id = id, .segment = member('D', value), .scenario = typedMember('T', partner)}) +
               amount(item, "1", "", id);
    }

    const QualifiedName d = nameOf('D');
    const QualifiedName t = nameOf('T');
    // Initialised from d and t, which therefore have to be declared first.
    const FactCoordinates pattern{{FactCoordinates::conceptAxis()}, {FactCoordinates::unitAxis()}, {d}, {t}};
};

TEST_F(Coordinates, OfAFactHoldItsConceptUnitAndMembers) {
    // The second fact names the unit u as its context, so it has neither context nor unit and
    // keeps its concept alone.
    const Instance& model = read(xbrlUnit() + cell('P', "c", 'A', "42") + fact('P', "contextRef='u'"));
    const Context& context = *model.getContext(u"c");
    // QualifiedName puts T before D here, while the key below starts with D. The key thus follows
    // an order of its own, and this line makes sure that the test can tell the two apart.
    ASSERT_GT(d, t);
    EXPECT_EQ(context.getDimensionKey(), u"<{urn:test}D>=<{urn:test}A>+<{urn:test}T>=<42>");
    EXPECT_THAT(context.getExplicitMember(d), Pointee(nameOf('A')));
    EXPECT_THAT(context.getDimensionsWithTypedText(u"42"), ElementsAre(t));

    const FactCoordinates full(*model.getTopLevelFacts()[0]);
    const FactCoordinates bare(*model.getTopLevelFacts()[1]);
    EXPECT_EQ(bare.toString(), u"<Primaerdimension='{urn:test}P'>");
    // The axis X, which the fact does not have, is left out without an error.
    EXPECT_EQ(full.restrictTo({{FactCoordinates::unitAxis()}, {nameOf('X')}}).toString(), u"<Unit='u'>");
    EXPECT_EQ(full.toWildcard(), pattern);
    EXPECT_EQ(pattern.toString(), u"<>");

    EXPECT_TRUE(pattern.matches(full));
    EXPECT_FALSE(pattern.matches(bare));
    // Setting replaces the A by B, which the fact lacks. Adding, in the next line, keeps A beside
    // B, and one of them is enough for a match.
    EXPECT_FALSE(FactCoordinates(pattern).setDimensionValue(d, nameOf('B')).matches(full));
    EXPECT_TRUE(FactCoordinates(full).addDimensionValue(d, nameOf('B')).matches(full));
    // The argument must have values; a pattern with open axes is accepted only as the object that
    // matches.
    EXPECT_THROW(full.matches(pattern), std::runtime_error);
    // The relation has a direction: full has the one coordinate of bare, but bare lacks those of
    // full.
    EXPECT_TRUE(full.agreesWith(bare));
    EXPECT_FALSE(bare.agreesWith(full));
}

TEST_F(Coordinates, OrderValuesByKindAndThenByValue) {
    const Instance& model = read(xbrlUnit() + xbrlUnit("same"));
    // Listed in ascending order: empty, unit, name, typed text. Typed values compare as text, so
    // 10 comes before 9.
    const std::vector<DimensionValue> values{
        {}, DimensionValue(*model.getUnit(u"u")), nameOf('A'), DimensionValue(u"10"), DimensionValue(u"9")};
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < values.size(); ++j)
            EXPECT_EQ(values[i] <=> values[j], i <=> j) << i << ' ' << j;
    // Units count by their content and not by their id.
    EXPECT_EQ(values[1], DimensionValue(*model.getUnit(u"same")));
}

TEST_F(Coordinates, GroupTheFactsOfTheCatalogue) {
    Instance& model = read(xbrlUnit() + cell('P', "a1", 'A', "1") + cell('P', "a2", 'A', "2") +
                           cell('P', "b1", 'B', "1") + cell('P', "again", 'A', "1") + cell('Q', "q", 'A', "3"));
    const auto contexts = std::views::values(model.getContexts());
    // The partner is left open in a group key, so facts that differ just in T share a group. The
    // contexts a1, a2 and again, all with member A, form one, and b1 forms the other. The fact of
    // Q appears in neither.
    const FactCoordinates byPartner{{t}};
    const auto groups = [&] {
        std::vector<std::string> texts;
        VytFactCatalog& catalog = run.context.getFactCatalog();
        for (const FactCoordinates& groupKey : catalog.getProjections(pattern, byPartner)) {
            std::string& text = texts.emplace_back();
            for (const auto& [key, fact] : catalog.getGroupFacts(groupKey))
                text += logText(key.getValue(t).getTypedText(), ":", fact->getContextId(), " ");
        }
        return texts;
    };

    // Contexts alone give no groups; the pattern has to be added with its grouping first.
    run.context.getFactCatalog().setContexts({contexts.begin(), contexts.end()});
    EXPECT_THAT(groups(), IsEmpty());
    run.context.getFactCatalog().addFactForCoordinates(pattern, byPartner);
    EXPECT_THAT(groups(), UnorderedElementsAre("1:a1 1:again 2:a2 ", "1:b1 "));

    // The fact passed in merely names the concept P. It is b1 that loses its facts, so the group
    // of B disappears while that of a1 stays.
    model.edit(*model.getContext(u"b1")).removeFactsOfConcept(*model.getTopLevelFacts()[0]);
    run.context.setAfterTransfer();
    EXPECT_THAT(groups(), ElementsAre("1:a1 1:again 2:a2 "));
}

} // namespace
} // namespace tarmeko_7_43::test
