/*
 * Drives index boxes, the register of stored index prefixes, template queries, nested instance
 * iteration and the duplicate cache with small literal inputs. An interval is narrowed first, by
 * caller indices, a lowered end or an attached register, and then walked, so the expected lists
 * show the combined effect on the states. Later tests go on from index states to identifiers.
 */
#include "rules/runtime/data/FieldReferenceSyntax.h"
#include "rules/runtime/data/IndexPrefixRegister.h"
#include "rules/runtime/data/MultiIdentifierIterator.h"
#include "rules/runtime/data/RepetitionNotUniqueErrorCache.h"

#include <gmock/gmock.h>

#include <limits>

namespace ombrelrules_45_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Walk = std::vector<Indices>;

constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

// Asks hasNext before each next, because next throws once no state is left; an empty box therefore
// gives an empty list.
Walk walk(const IterationInterval& interval) {
    Walk states;
    for (IterationStateGenerator generator(interval); generator.hasNext();)
        states.push_back(generator.next().getIndices());
    return states;
}

TEST(IterationInterval, TurnsTheLastPositionFastest) {
    EXPECT_EQ(walk({{-2, 1, 1}, {-2, 2, 2}}), (Walk{{-2, 1, 1}, {-2, 1, 2}, {-2, 2, 1}, {-2, 2, 2}}));
}

TEST(IterationInterval, AnEmptyBoxHasNoStateButAPlaceForErrors) {
    // The last position runs from 1 to 0, so there is no state to walk. The first state can still
    // be asked for and shows 1 where both corners hold semanticLayer.
    const IterationInterval empty({-2, semanticLayer, 1}, {-2, semanticLayer, 0});
    EXPECT_THAT([&] { empty.createGenerator().next(); }, testing::ThrowsMessage<std::runtime_error>("NoSuchElement"));
    EXPECT_THAT(empty.getFirstIterationState().getIndices(), ElementsAre(-2, 1, 1));
}

TEST(IterationInterval, NeverWrapsAround) {
    // The end is the highest 32-bit value, so a step past it before the end check would overflow.
    EXPECT_EQ(walk({{largest - 1}, {largest}}), (Walk{{largest - 1}, {largest}}));
    EXPECT_EQ(IterationInterval({1, 1}, {65536, 65536}).getCombinationCount(), 1LL << 32);

    // Close to 2^93 combinations do not fit into 64 bits, so the count stops at the largest value
    // instead of wrapping to a small or negative one.
    IterationInterval huge({1, 1, 1}, {largest, largest, largest});
    EXPECT_EQ(huge.getCombinationCount(), std::numeric_limits<std::int64_t>::max());
    const IndexPrefixRegister data;
    EXPECT_TRUE(huge.attachDataIndex(data));
}

TEST(IterationInterval, RestrictsToTheCallersIndices) {
    // Indices are matched from the position after the leading -2. A 0 or a missing index leaves
    // its position open, so {0, 2} pins just the last one. An index outside the box, or more
    // indices than positions, as in {1, 1, 0}, makes the restriction fail.
    const std::pair<Indices, Walk> cases[] = {
        {{}, {{-2, 1, 1}, {-2, 1, 2}}},
        {{1}, {{-2, 1, 1}, {-2, 1, 2}}},
        {{0, 2}, {{-2, 1, 2}}},
        {{2}, {}},
        {{1, 3}, {}},
        {{1, 1, 0}, {}},
    };
    for (const auto& [indices, expected] : cases) {
        IterationInterval interval({-2, 1, 1}, {-2, 1, 2});
        EXPECT_EQ(interval.restrictToIndices(indices) ? walk(interval) : Walk(), expected)
            << testing::PrintToString(indices);
    }
}

TEST(IterationInterval, LowersOnlyTheEndOfARange) {
    // Position 0 has equal corners and cannot shrink, and 9 is already the end of position 1. The
    // bound 0 lies below the start 2, so the end stops at 2 and one state remains.
    IterationInterval interval({3, 2}, {3, 9});
    EXPECT_FALSE(interval.restrictUpperBound(0, 1));
    EXPECT_FALSE(interval.restrictUpperBound(1, 9));
    EXPECT_TRUE(interval.restrictUpperBound(1, 0));
    EXPECT_EQ(walk(interval), (Walk{{3, 2}}));
}

TEST(IterationInterval, ALargeOneSkipsWhatIsNotStoredExceptItsFirstIndex) {
    IndexPrefixRegister data;
    data.add({"a", {1, 4}, noUsb});
    data.add({"b", {1, 70}, noUsb});
    // 100 combinations are still walked in full and the register is refused; the 101 below are
    // enough to accept it.
    EXPECT_FALSE(IterationInterval({-2, 1, 1}, {-2, 10, 10}).attachDataIndex(data));

    IterationInterval rows({-2, 1, 1}, {-2, 1, 101});
    EXPECT_TRUE(rows.attachDataIndex(data));
    EXPECT_EQ(walk(rows), (Walk{{-2, 1, 1}, {-2, 1, 4}, {-2, 1, 70}}));
}

TEST(IterationInterval, AFilterSeesEachCombinationAndItsContext) {
    struct AboveContext : ICombinationFilter {
        bool accepts(const IterationState& state) const override {
            // The context is the state {-2, 2} handed to the interval, so 1 and 2 are dropped and
            // 3 and 4 pass.
            return state.getLastIndex() > state.getContext()->getLastIndex();
        }
    } filter;
    EXPECT_EQ(walk({{-2, 1}, {-2, 4}, &filter, IterationState({-2, 2})}), (Walk{{-2, 3}, {-2, 4}}));
}

TEST(IndexPrefixRegister, FreesALayerOnlyInsideThePrefix) {
    IndexPrefixRegister data;
    EXPECT_FALSE(data.contains({1}));
    // The usb leads the stored key, which makes this entry {1, 2, 3}; its prefixes are found,
    // longer keys are not.
    data.add({"a", {2, 3}, 1});
    EXPECT_TRUE(data.contains({1, 2}));
    EXPECT_FALSE(data.contains({1, 2, 3, 4}));
    // The second argument counts positions after the usb, and -1 frees none. With 0 the 7 is
    // ignored and {1, any, 3} matches, but a freed position at the very end matches just when it
    // holds semanticPlaceholder.
    EXPECT_FALSE(data.containsWithWildcard({1, 7, 3}, -1));
    EXPECT_TRUE(data.containsWithWildcard({1, 7, 3}, 0));
    EXPECT_FALSE(data.containsWithWildcard({1, 7, 4}, 0));
    EXPECT_FALSE(data.containsWithWildcard({1, 7}, 0));
    EXPECT_TRUE(data.containsWithWildcard({1, semanticPlaceholder}, 0));
}

TEST(RtIdentifierTemplateQuery, WalksTheInstancesAtItsState) {
    std::vector<RtInternalIdentifier> seen;
    // The first layer is the usb range, e takes the 7 from the same position of the state, and 3
    // is fixed.
    for (const auto& id : RtIdentifierTemplateQuery(parseRtIdentifierTemplate("n@1-2@e@3"), IterationState({9, 7})))
        seen.push_back(id);
    EXPECT_THAT(seen, ElementsAre(RtInternalIdentifier("n", {7, 3}, 1), RtInternalIdentifier("n", {7, 3}, 2)));
}

TEST(MultiIdentifierIterator, FinishesEachOuterCombinationBeforeTheNext) {
    MultiIdentifierIterator instances(
        parseRtIdentifierTemplate("/G@-2@1-2"),
        {parseRtIdentifierTemplate("a@-2@1-9@1-2"), parseRtIdentifierTemplate("b@-2@1-9@1")}, {});
    std::string seen;
    // An empty name marks the end, and asking again afterwards still gives one. The inner range
    // 1-9 is narrowed to the current outer index, first 1 and then 2.
    for (auto id = instances.next(); !id.getName().empty(); id = instances.next())
        seen += id.getName() + std::to_string(id.getIndices()[0]) + std::to_string(id.getIndices()[1]) + ' ';
    EXPECT_EQ(seen, "a11 a12 b11 a21 a22 b21 ");
    EXPECT_EQ(instances.next().getName(), "");
}

TEST(RepetitionNotUniqueErrorCache, KnowsThePartnersOfEachRowUntilCleared) {
    RepetitionNotUniqueErrorCache cache;
    cache.recordCertain({1}, {2});
    cache.recordCertain({1}, {3});
    cache.setFilled();
    // A pair is recorded in both directions and the answer includes the row itself. Partners are
    // not chained: row 2 knows row 1 but not row 3.
    EXPECT_EQ(cache.getCertainDuplicates({1}), (std::set<Indices>{{1}, {2}, {3}}));
    EXPECT_EQ(cache.getCertainDuplicates({2}), (std::set<Indices>{{1}, {2}}));
    EXPECT_THAT(cache.getUncertainDuplicates({1}), IsEmpty());

    cache.clear();
    EXPECT_FALSE(cache.isFilled());
    EXPECT_FALSE(cache.isCertainDuplicate({1}));
}

} // namespace
} // namespace ombrelrules_45_0
