/*
 * Checks VytDecimal, an exact decimal number: how it reads literals, prints, rounds, counts its
 * places and calculates. Tables of literals and expected texts drive most tests, some with up to
 * 100,000 digits. A literal that is no number either goes to an error handler and gives an invalid
 * number, or throws if there is no handler. The last test follows such an invalid number through
 * the operators.
 */
#include "reader/Core/Numbers/VytDecimal.h"
#include "reader/Core/Text/LogRecord.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

namespace tarmeko_7_43 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Returns normally where construction without a handler would throw, so the caller gets an invalid
// number.
struct Recorder : VytDecimal::IInstErrorHandler<void> {
    void handleError(std::string_view, std::string_view reason, const void*) const override {
        reasons.emplace_back(reason);
    }
    // Mutable because the handler interface is const.
    mutable std::vector<std::string> reasons;
};

// The Recorder ends with the return statement, so the number may use it during construction but
// not later.
VytDecimal invalidNumber() {
    return {"x", Recorder(), nullptr};
}

TEST(VytDecimal, PrintsTheShortestExactText) {
    const std::string hundredDigits = std::string(60, '7') + '.' + std::string(40, '3');
    // An empty text and '5.' are accepted, and zero has no sign. The last literal has 100 digits,
    // more than a built-in number type could keep.
    const std::pair<std::string, std::string> cases[] = {
        {"12.50", "12.5"}, {"-0.050", "-0.05"}, {"+007", "7"},      {"010", "10"},
        {"0.08", "0.08"},  {"5.", "5"},         {"", "0"},          {"-0", "0"},
        {"0.000", "0"},    {"1000", "1000"},    {"0.375", "0.375"}, {hundredDigits, hundredDigits}};
    for (const auto& [literal, text] : cases) {
        EXPECT_EQ(VytDecimal(literal).toString(), text) << literal;
        // Adding zero makes a computed number, which must print just like the one read from the
        // literal.
        EXPECT_EQ((VytDecimal(literal) + VytDecimal()).toString(), text) << literal << " computed";
    }
}

TEST(VytDecimal, RoundsAndPrintsLongNumbersExactly) {
    // Rounding nines carries through all digits: to one digit less it gives a 1 followed by
    // 100,000 zeros. The number ending in 5 has 100,001 digits, so rounding to 100,000 drops the 5
    // and raises the digit before it, which gives the ending 10.
    constexpr std::size_t digits = 100'000;
    const std::string nines(digits, '9');
    const std::string power = '1' + std::string(digits, '0');
    const std::string powerAndFive = '1' + std::string(digits - 1, '0') + '5';
    const std::string powerAndTen = '1' + std::string(digits - 2, '0') + "10";
    const std::tuple<std::string, std::size_t, std::string> cases[] = {{nines, digits, nines},
                                                                       {nines, digits - 1, power},
                                                                       {nines, 1, power},
                                                                       {power, 1, power},
                                                                       {powerAndFive, digits + 1, powerAndFive},
                                                                       {powerAndFive, digits, powerAndTen},
                                                                       {"0." + nines, digits, "0." + nines},
                                                                       {"0." + nines, 3, "1"}};
    // Compared with == inside EXPECT_TRUE, so that a failure does not print the long texts. The
    // message names their length instead.
    for (const auto& [literal, precision, result] : cases)
        EXPECT_TRUE(VytDecimal(literal).roundToPrecision(std::int64_t(precision)).toString() == result)
            << literal.size() << " digits to " << precision;

    EXPECT_TRUE(VytDecimal('-' + nines).format(2) == '-' + nines + ".00");
    // Zero places still gives two, so the .5 is kept as .50 and not rounded up.
    EXPECT_TRUE(VytDecimal(nines + ".5").format(0) == nines + ".50");
    EXPECT_TRUE(VytDecimal("0." + nines).format(2) == "1.00");
}

TEST(VytDecimal, CountsPlacesWhicheverFactorTheDenominatorHas) {
    // As fractions the factors have the denominators 2, 5 and 10. Each multiplication adds one
    // place in all three cases, for example 0.5, 0.25, 0.125.
    for (const char* factor : {"0.5", "0.2", "0.1"}) {
        VytDecimal power(1);
        // The check runs before the multiplication, so it starts with 1 and no places.
        for (std::size_t places = 0; places < 300; ++places, power.multiply(VytDecimal(factor)))
            ASSERT_EQ(power.getNumberOfDecimalPlaces(), places) << factor;
    }
}

TEST(VytDecimal, SaysOnceWhyALiteralIsNoNumber) {
    // Positions count from 0 and include the sign. A point needs a digit before it, and neither
    // blanks nor exponents are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"-", "unvollstaendig"},
        {"+", "unvollstaendig"},
        {".5", "unerwartetes Zeichen '.' an Position 0"},
        {"-.5", "unerwartetes Zeichen '.' an Position 1"},
        {"--5", "unerwartetes Zeichen '-' an Position 1"},
        {"1,5", "unerwartetes Zeichen ',' an Position 1"},
        {"1e3", "unerwartetes Zeichen 'e' an Position 1"},
        {"1.2.3", "unerwartetes Zeichen '.' an Position 3"},
        {" 1", "unerwartetes Zeichen ' ' an Position 0"},
    };
    for (const auto& [literal, reason] : cases) {
        // A new Recorder for each literal, so that ElementsAre with one reason also proves that it
        // is reported once.
        const Recorder recorder;
        EXPECT_FALSE(VytDecimal(literal, recorder, nullptr).isValid()) << literal;
        EXPECT_THAT(recorder.reasons, ElementsAre(reason)) << literal;
    }
    // Without a handler the same reason comes as an exception, together with the literal.
    EXPECT_THAT([] { VytDecimal("-"); }, ThrowsMessage<std::runtime_error>(
                                             StrEq("Zahlangabe '-' kann nicht verarbeitet werden: unvollstaendig")));
}

// The middle value means significant digits in the first test that uses it and decimal places in
// the second.
struct Rounding {
    const char* value;
    std::int64_t digits;
    const char* result;
};

TEST(VytDecimal, RoundsToSignificantDigitsHalfAwayFromZero) {
    // A precision of zero or less leaves the number as it is, and so does one larger than its
    // digits. Rounding goes in one step: 0.4449 to two digits is 0.44, while going through 0.445
    // would give 0.45. For -1.25 the half goes away from zero, to -1.3.
    const Rounding cases[] = {{"123.456", 2, "120"},
                              {"123.456", 3, "123"},
                              {"123.456", 4, "123.5"},
                              {"0.00456", 2, "0.0046"},
                              {"999", 2, "1000"},
                              {"-1.25", 2, "-1.3"},
                              {"12.5", 2, "13"},
                              {"0.5", 1, "0.5"},
                              {"0.4449", 2, "0.44"},
                              {"0", 1, "0"},
                              {"12.5", 0, "12.5"},
                              {"12.5", -3, "12.5"},
                              {"12.5", std::numeric_limits<std::int64_t>::max(), "12.5"}};
    for (const auto& [value, precision, result] : cases)
        EXPECT_EQ(VytDecimal(value).roundToPrecision(precision).toString(), result) << value << ' ' << precision;
}

TEST(VytDecimal, FormatsWithAtLeastTwoPlacesAndRoundsOnce) {
    // Fewer than two places are raised to two, so -2.5 with 0 gives -2.50. A carry may lengthen
    // the number, as from 9.9995 to 10.00.
    const Rounding cases[] = {{"1234.5", 2, "1234.50"}, {"0.125", 2, "0.13"},   {"-0.005", 2, "-0.01"},
                              {"-2.5", 0, "-2.50"},     {"9.9995", 2, "10.00"}, {"1.23456", 4, "1.2346"},
                              {"0", 2, "0.00"},         {"100", 3, "100.00"},   {"0.5", 3, "0.500"},
                              {"0.4449", 2, "0.44"}};
    for (const auto& [value, places, text] : cases) {
        EXPECT_EQ(VytDecimal(value).format(static_cast<std::size_t>(places)), text) << value;
        EXPECT_EQ((VytDecimal(value) + VytDecimal()).format(static_cast<std::size_t>(places)), text) << value;
    }
}

TEST(VytDecimal, ComputesAndComparesExactly) {
    // Holds exactly, which binary floating point would not give, and the trailing zero of 0.30
    // does not matter for equality.
    EXPECT_EQ(VytDecimal("0.1") + VytDecimal("0.2"), VytDecimal("0.30"));
    EXPECT_EQ(VytDecimal("1000.00") - VytDecimal("250.5") * VytDecimal(2), VytDecimal(499));
    EXPECT_LT(VytDecimal("-2"), VytDecimal("-1.99"));
    EXPECT_TRUE(VytDecimal("1.00").isOne());
}

TEST(VytDecimal, AnInvalidNumberSpoilsWhatIsComputedFromIt) {
    const VytDecimal invalid = invalidNumber();
    const VytDecimal one(1);
    // The invalid number stands on either side and in operations with one operand, as each
    // operator has to pass it on by itself.
    for (const VytDecimal& result :
         {one + invalid, invalid + one, one - invalid, one * invalid, invalid.negate(), invalid.roundToPrecision(2)}) {
        EXPECT_FALSE(result.isValid() || result.isZero() || result.isOne() || result.isPositive());
        // Unlike a floating-point NaN, an invalid number equals itself. It differs from zero and
        // sorts after 1.
        EXPECT_EQ(result, invalid);
    }
    EXPECT_NE(invalid, VytDecimal());
    EXPECT_LT(one, invalid);
    EXPECT_EQ(invalid.format(2), "Ungueltiger Wert");
    // The marker text comes from format and from the log, but not from toString, which still gives
    // digits here. Whether a number is valid has to be asked with isValid.
    EXPECT_EQ((VytDecimal("-5") + invalid).toString(), "5");
    EXPECT_EQ(logText(one, " ", invalid), "1 Ungueltiger Wert");
}

} // namespace
} // namespace tarmeko_7_43
