/*
 * Tests the digit sums and check digit methods with inputs small enough to work out by hand.
 */
#include "rules/runtime/verifiers/Pruefziffern.h"

#include <gtest/gtest.h>

#include <array>

namespace ombrelrules_45_0::test {
namespace {

TEST(Pruefziffern, DigitSums) {
    EXPECT_EQ(quersumme(789), 24);
    // 199 gives 19, then 10, then 1.
    EXPECT_EQ(einstelligeQuersumme(199), 1);
    for (const auto function : {letzteZiffer, quersumme, einstelligeQuersumme}) {
        EXPECT_EQ(function(0), 0);
        EXPECT_THROW(function(-1), std::domain_error);
    }
}

// The sum 1 leaves remainder 1, and 11 - 1 = 10 is no single digit. The sum 5 + 6 = 11 leaves none
// and matches 0.
TEST(Pruefziffern, ARemainderOfOneMatchesNoDigit) {
    for (std::int32_t pruefziffer = 0; pruefziffer <= 9; ++pruefziffer)
        EXPECT_FALSE(pruefe11erVerfahren("1", pruefziffer, std::array{1}));
    EXPECT_TRUE(pruefe11erVerfahren("11", 0, std::array{5, 6}));
}

TEST(Pruefziffern, ReadsNoFurtherThanTheShortestArgument) {
    // The surplus 9 is ignored: 1 + 2 = 3, and 11 - 3 = 8.
    EXPECT_TRUE(pruefe11erVerfahren("12", 8, std::array{1, 1, 9}));
    EXPECT_TRUE(pruefe11erVerfahren("12", 0, {}));
    EXPECT_TRUE(pruefe2erVerfahren("55", 6, std::array{2}, std::array{7, 7, 7}));
    EXPECT_TRUE(pruefe2erVerfahren("55", 0, std::array{2}, {}));
}

} // namespace
} // namespace ombrelrules_45_0::test
