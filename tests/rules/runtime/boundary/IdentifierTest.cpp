/*
 * Fixes the order, equality and matching of field identifiers, on which sorted and hashed
 * containers depend. Internal and external identifiers share their parts but sort differently.
 * Patterns come from text and are filled from given indices, while wildcards are completed from,
 * or matched against, another identifier.
 */
#include "rules/runtime/boundary/IdentifierPattern.h"
#include "rules/runtime/boundary/Wildcards.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include <unordered_set>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using Internal = RtInternalIdentifier;
using External = RtExternalIdentifier;

TEST(Identifier, InternalOnesSortShortFirstAndExternalOnesAlphabetically) {
    EXPECT_LT(Internal("B", {1}, 1), Internal("AA", {1}, 1));
    EXPECT_GT(External("B", {1}, 1), External("AA", {1}, 1));
    // For internal identifiers fewer indices come first, whatever their values; external ones
    // compare index by index, so 0 precedes 1.
    EXPECT_LT(Internal("A", {1}, 1), Internal("A", {0, 5}, 1));
    EXPECT_GT(External("A", {1}, 1), External("A", {0, 5}, 1));
    // The Usb outranks name and index in the internal order, and noUsb comes before 1.
    EXPECT_LT(Internal("B", {2}, noUsb), Internal("A", {1}, 1));
    EXPECT_LT(External("A", {2}, noUsb), External("A", {1}, 1));
}

TEST(Identifier, TheSemanticIndexIsPartOfTheKeyAndTheColumnIsNot) {
    const auto keyedBy = [](auto key) { return Internal("A", {1}, noUsb, "", SemanticIndexSpec(key)); };
    const Internal plain("A", {1}, noUsb);
    // Seven identifiers give five keys: the one with a column equals plain, and keyedBy(plain)
    // occurs twice.
    const std::unordered_set<Internal> keys{
        plain,          Internal("A", {1}, noUsb, "column"), keyedBy("x"), keyedBy("y"), keyedBy(plain),
        keyedBy(plain), keyedBy(Internal("B", {1}, noUsb))};
    EXPECT_EQ(keys.size(), 5U);
    // Setting an index drops the semantic index, since the place is now named by its number.
    EXPECT_EQ(keyedBy("x").withIndex(0, 7), Internal("A", {7}, noUsb));
}

TEST(IdentifierPattern, IsReadFromText) {
    // With two brackets the first is the Usb; with one, the Usb is 1. The empty piece between the
    // semicolons is skipped.
    EXPECT_THAT(parseIdentifierPatterns("Feld[3];;Feld[2][-1,+4]"),
                ElementsAre(IdentifierPattern{"Feld", {3}, 1}, IdentifierPattern{"Feld", {-1, 4}, 2}));
    for (const char* text : {"Feld", "Feld[", "Feld[]", "Feld[12", "Feld[x]", "Feld[2147483648]"})
        EXPECT_THROW(parseIdentifierPattern(text), boost::bad_lexical_cast) << text;
}

TEST(IdentifierPattern, OnlyOpenPlacesAreFilled) {
    // Indices fill by position: 5 goes to place 0, the 6 is passed over because place 1 is fixed
    // at 2, and place 2 stays open for want of a third index.
    EXPECT_EQ(resolvePattern({"A", {-1, 2, -1}, -1}, Indices{5, 6}, 3), Internal("A", {5, 2, -1}, 3));
    EXPECT_EQ(resolvePattern({"A", {}, -1}, {}, 0).getUsb(), noUsb);
    EXPECT_EQ(resolvePattern({"A", {}, 7}, {}, 3).getUsb(), noUsb);
}

TEST(Wildcards, AreCompletedUnlessTheIdentifiersContradict) {
    const Internal pattern("A", {0, 2}, 0);
    // Zero is the wildcard here. The name B and the surplus index 9 do not matter, but a fixed 2
    // that meets 5, or no index at all, is a contradiction.
    EXPECT_EQ(completeFromIdentifier(pattern, {"B", {4, 2, 9}, 3}), Internal("A", {4, 2}, 3));
    EXPECT_EQ(completeFromIdentifier(pattern, {"B", {0, 0}, 0}), pattern);
    EXPECT_EQ(completeFromIdentifier(pattern, {"B", {4, 5}, 3}), std::nullopt);
    EXPECT_EQ(completeFromIdentifier(pattern, {"B", {4}, 3}), std::nullopt);
}

TEST(Wildcards, ASingleLayerAcceptsAnAbsentIndex) {
    const External pattern("A", {1, 0}, 0);
    EXPECT_TRUE(matchesPattern(pattern, {"A", {1, 9}, 4}));
    EXPECT_FALSE(matchesPattern(pattern, {"B", {1, 9}, 4}));
    EXPECT_FALSE(matchesPattern(pattern, {"A", {0, 9}, 4}));
    // The index 0 is accepted because the indices passed last hold 1 at that place, as the pattern
    // demands; with 5 there it is refused.
    EXPECT_TRUE(matchesPatternWithSingleLayers(pattern, {"A", {0, 9}, 4}, Indices{1, 9}));
    EXPECT_FALSE(matchesPatternWithSingleLayers(pattern, {"A", {0, 9}, 4}, Indices{5, 9}));
}

} // namespace
} // namespace ombrelrules_45_0
