/*
 * Follows a field reference from its text to a concrete identifier. The text is parsed into a
 * template of layers, column and key; an IterationState then fills the open layers, the first of
 * which is the Usb. Further tests cover the order of templates, copies with fixed layers, the step
 * to the enclosing group, and the copying and comparing of index ranges beneath all this.
 */
#include "rules/runtime/data/FieldReferenceSyntax.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"
#include "rules/runtime/data/SubVector.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace ombrelrules_45_0 {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Layers = std::vector<LayerSpec>;

RtInternalIdentifier resolve(std::string_view reference, const IterationState& state) {
    return toRtInternalIdentifier(parseRtIdentifierTemplate(reference), state);
}

TEST(FieldReferenceSyntax, ReadsEveryKindOfLayer) {
    // A layer is a range, and a single number has equal ends; e is the open layer, stored as -1.
    // Of 3-5-9 the first and last number count. 4294967294 wraps to -2 in 32 bits, whereas
    // 4294967296 no longer fits and is refused below.
    const std::pair<const char*, Layers> cases[] = {
        {"n@e", {{-1, -1}}},
        {"  n@-2@1@e  ", {{-2, -2}, {1, 1}, {-1, -1}}},
        {"n@1-3@-4@-6@+7", {{1, 3}, {-4, -4}, {-6, -6}, {7, 7}}},
        {"n@-2@3-5-9", {{-2, -2}, {3, 9}}},
        {"n@4294967294", {{-2, -2}}},
    };
    for (const auto& [text, layers] : cases) {
        const RtIdentifierTemplate reference = parseRtIdentifierTemplate(text);
        EXPECT_EQ(reference.getName(), "n") << text;
        EXPECT_EQ(reference.getAllLayerSpecs(), layers) << text;
        EXPECT_FALSE(reference.isRelative()) << text;
    }
    for (const char* text : {"n", "n@", "n@-2@x", "n@-3", "n@1-", "n@4294967296"})
        EXPECT_THROW(parseRtIdentifierTemplate(text), boost::bad_lexical_cast) << text;
}

TEST(FieldReferenceSyntax, ReadsColumnAndKey) {
    const IterationState state({-2, 5});
    // The arrow inside the quotes belongs to the key and does not start another column.
    const RtInternalIdentifier literal = resolve("n@-2@-4->Bez#\"a->b\"", state);
    EXPECT_EQ(literal.getColumn(), "Bez");
    EXPECT_EQ(literal.getSemanticIndexSpec(), SemanticIndexSpec("a->b"));
    EXPECT_EQ(resolve("n@-2@-4#", state).getSemanticIndexSpec(), SemanticIndexSpec(""));
    // Without quotes the key is itself a reference and is resolved with the same state, so its
    // open layer becomes 5.
    EXPECT_EQ(resolve("n@-2@-4#k@-2@e", state).getSemanticIndexSpec(),
              SemanticIndexSpec(RtInternalIdentifier("k", {5}, noUsb)));
}

TEST(RtIdentifierTemplate, IsRepeatableWithARangeAnywhere) {
    EXPECT_FALSE(parseRtIdentifierTemplate("n@-2@1@e").isRepeatable());
    EXPECT_TRUE(parseRtIdentifierTemplate("n@-2@1@1-9").isRepeatable());
    EXPECT_TRUE(parseRtIdentifierTemplate("n@1-3@1@1").isRepeatable());
}

TEST(RtIdentifierTemplate, OrdersByWhatItNames) {
    // Name decides first, then the layers from the left, then the key, then the column. No key
    // precedes a field as key, and that precedes a literal. This is why ->x comes before #a@1,
    // although the latter has no column.
    const char* ascending[] = {"a@-2@2",     "b@-2@1",       "b@-2@1->x", "b@-2@1#a@1",
                               "b@-2@1#b@1", "b@-2@1#\"a\"", "b@-2@1@1",  "b@1"};
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_EQ(parseRtIdentifierTemplate(ascending[i]) < parseRtIdentifierTemplate(ascending[j]), i < j)
                << ascending[i] << " < " << ascending[j];
    }
}

TEST(RtIdentifierTemplateBuilder, FixesTheOpenLayersOfACopy) {
    const auto fixed =
        RtIdentifierTemplateBuilder().initFrom(parseRtIdentifierTemplate("n@e@1@e@1-9->c")).fixOpenLayers(3).build();
    // The two open layers become 3; the fixed 1 and the range keep their bounds.
    EXPECT_EQ(fixed.getAllLayerSpecs(), (Layers{{-1, -1}, {1, 1}, {3, 3}, {1, 9}}));
    EXPECT_EQ(fixed.getColumn(), "c");
    // getLayerSpec does not count the Usb, so four layers leave the places 0 to 2.
    EXPECT_THROW(fixed.getLayerSpec(3), std::out_of_range);
}

TEST(IdentifierResolution, FillsOpenLayersFromTheState) {
    // The first e takes the Usb 2, the second the index 7, and the fixed 5 stays.
    EXPECT_EQ(resolve("n@e@e@5", IterationState({2, 7})), RtInternalIdentifier("n", {7, 5}, 2));
    // The state ends before the third layer, so there is nothing to fill it with; the range below
    // fails because it names no single instance.
    EXPECT_THROW(resolve("n@-2@1@e", IterationState({2, 7})), std::invalid_argument);
    EXPECT_THROW(resolve("n@-2@1-9", IterationState({2, 7})), std::invalid_argument);
}

TEST(IdentifierResolution, CanTakeThemFromTheEnclosingState) {
    const IterationState outer({-2, 4});
    const auto reference =
        RtIdentifierTemplateBuilder().initFrom(parseRtIdentifierTemplate("n@-2@e")).setUseContextState(true).build();
    // The inner state holds 9 at this layer, but the flag makes the outer 4 count. The inner state
    // keeps a pointer, so outer must outlive it.
    EXPECT_THAT(toRtInternalIdentifier(reference, IterationState({-2, 9}, "", &outer)).getIndices(), ElementsAre(4));
}

TEST(IdentifierResolution, TurnsTheSemanticLayerIntoAKey) {
    // The semantic layer has no number: the identifier gets a placeholder at that place and K1 as
    // its key. In a reference, -6 asks for the same, and a key passed explicitly wins over that of
    // the state.
    const IterationState state({-2, 3, semanticLayer}, "K1");
    const RtInternalIdentifier byKey("F", {3, semanticPlaceholder}, noUsb, "", SemanticIndexSpec("K1"));
    EXPECT_EQ(createRtInternalIdentifier("F", state), byKey);
    EXPECT_EQ(resolve("F@-2@e@-6", state), byKey);
    EXPECT_EQ(createRtInternalIdentifier("F", state, "", SemanticIndexSpec("K2")).getSemanticIndexSpec().getText(),
              "K2");
}

TEST(IdentifierResolution, ClimbsToTheEnclosingGroup) {
    // The parent /A/B keeps the 2 and drops the index 3 of C. With the 2 alone nothing is dropped,
    // and the outermost group has no parent.
    EXPECT_EQ(getParentGroupIdentifier({"C", {2, 3}, 1}, "/A/B/C"), RtInternalIdentifier("/A/B", {2}, 1));
    EXPECT_EQ(getParentGroupIdentifier({"C", {2}, 1}, "/A/B/C"), RtInternalIdentifier("/A/B", {2}, 1));
    EXPECT_EQ(getParentGroupIdentifier({"/A", {2}, 1}, "/A"), std::nullopt);
}

TEST(SubVector, PadsWithZerosAndRefusesBadBounds) {
    Indices target;
    // The start is included and the end is not. Place 3 lies past the source and is filled with 0.
    copySubVector({4, 5, 6}, 1, 4, target);
    EXPECT_THAT(target, ElementsAre(5, 6, 0));
    // A start equal to the size is still allowed and gives an empty result, which replaces the old
    // content of target.
    copySubVector({4, 5, 6}, 3, 5, target);
    EXPECT_THAT(target, ElementsAre());
    EXPECT_THAT(
        [] { createRtInternalIdentifier("F", {}); },
        ThrowsMessage<std::invalid_argument>(
            "Value for params i_from (1), i_to (0) and the size of input vector i_source (0) are incompatible."));
}

TEST(SubVector, ComparesTailsOfEqualLengthOnly) {
    // The comparison begins at place 2, so 5 against 1 at place 1 does not matter. Two equal
    // vectors of length 2 have no such place and still count as different.
    EXPECT_TRUE(indizesGleichAb({-2, 5, 1}, {-2, 1, 1}, 2));
    EXPECT_FALSE(indizesGleichAb({-2, 1, 2}, {-2, 1, 1}, 2));
    EXPECT_FALSE(indizesGleichAb({-2, 1}, {-2, 1}, 2));
    EXPECT_FALSE(indizesGleichAb({-2, 1, 1}, {-2, 1, 1, 1}, 2));
}

} // namespace
} // namespace ombrelrules_45_0
