/*
 * Checks the sign of a comparison with the first difference at positions 0 to 49.
 */
#include "reader/Core/Text/LongTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace tarmeko_7_43 {
namespace {

TEST(LongTexts, AreOrderedByCodeUnitWhereverTheyDiffer) {
    for (std::size_t length = 0; length < 50; ++length) {
        const std::u16string start(length, u'a');
        const std::u16string rest(20, u'z');
        EXPECT_EQ(compareLongTexts(start, start), 0) << length;
        EXPECT_LT(compareLongTexts(start, start + rest), 0) << length;
        // The low byte of U+0100 is the smaller one, so comparing byte by byte would give the
        // wrong sign.
        EXPECT_GT(compareLongTexts(start + u'\u0100' + rest, start + u'\u00FF' + rest), 0) << length;
    }
}

} // namespace
} // namespace tarmeko_7_43
