/*
 * Reads, computes, rounds and writes decimals on top of exact rationals. `parseDecimal` checks a
 * literal and stores its value together with its normalized text; results of arithmetic carry no
 * text, so `toString` works it out from the fraction. Rounding and writing share one route:
 * `scaledDigits` turns the value into an integer of digits, and `toFixed` puts the sign and point
 * back. That route needs a denominator made of twos and fives, which literals, integers, sums and
 * products keep to.
 */
#include "reader/Core/Numbers/VytDecimal.h"

#include "reader/Core/Numbers/BigNumbers.h"
#include "reader/Core/Text/LogRecord.h"

#include <cmath>
#include <stdexcept>

namespace tarmeko_7_43 {
namespace {

// The fewest places that `format` writes.
constexpr std::size_t centPlaces = 2;

BigInteger powerOfTen(std::size_t exponent) {
    return pow(BigInteger(10), static_cast<unsigned>(exponent));
}

/// Of two positive numbers; a half rounds up.
BigInteger roundedQuotient(const BigInteger& dividend, const BigInteger& divisor) {
    // Adds half a divisor before the integer division, with everything doubled to stay whole: 5/2
    // gives (10 + 2) / 4 = 3, and 7/3 gives (14 + 3) / 6 = 2.
    return (2 * dividend + divisor) / (2 * divisor);
}

/// The digits of the value when it is written with so many places, without sign and point.
BigInteger scaledDigits(const BigRational& value, std::size_t places) {
    // The sign is dropped, so that rounding a half up means away from zero. -0.05 is -1/20, and
    // with two places gives 1 * 100 / 20 = 5.
    return roundedQuotient(abs(numerator(value)) * powerOfTen(places), denominator(value));
}

/// Without writing the digits out, which takes longer than any arithmetic here.
std::size_t countDigits(const BigInteger& magnitude) {
    // GMP's estimate is exact or one too many.
    const std::size_t estimate = mpz_sizeinbase(magnitude.backend().data(), 10);
    // For 99 the estimate may be 3; as 99 is below 10^2, the count is 2. Zero counts as one digit.
    return estimate > 1 && magnitude < powerOfTen(estimate - 1) ? estimate - 1 : estimate;
}

std::string toFixed(bool negative, const BigInteger& scaled, std::size_t places) {
    std::string text = scaled.str();
    // Pads until at least one digit stands before the point: 5 with two places becomes "005", then
    // "0.05".
    if (text.size() <= places)
        text.insert(0, places + 1 - text.size(), '0');
    if (places > 0)
        text.insert(text.size() - places, 1, '.');
    return negative ? '-' + text : text;
}

std::string describeUnexpectedCharacter(char character, std::size_t position) {
    return std::string("unerwartetes Zeichen '") + character + "' an Position " + std::to_string(position);
}

} // namespace

void VytDecimal::DefaultInstErrorHandler::handleError(std::string_view literal, std::string_view reason,
                                                      const void*) const {
    throw std::runtime_error("Zahlangabe '" + std::string(literal) +
                             "' kann nicht verarbeitet werden: " + std::string(reason));
}

VytDecimal::VytDecimal(std::int64_t integer) {
    // Zero needs no stored value, as a null pointer already stands for it.
    if (integer != 0)
        setValue({integer});
}

// Returns the reason for a refusal, or nothing on success. The value is set at the very end, so a
// refused literal leaves the number as it was.
std::optional<std::string> VytDecimal::parseDecimal(std::string_view literal) {
    if (literal.empty())
        return std::nullopt;
    const auto endOfDigits = [literal](std::size_t from) {
        return std::min(literal.find_first_not_of(decimalDigits, from), literal.size());
    };

    const std::size_t start = signLength(literal);
    if (start == literal.size())
        return "unvollstaendig";
    const std::size_t point = endOfDigits(start);
    // A point counts only behind at least one digit. In ".5" it is therefore reported as
    // unexpected at position 0, while "5." passes with an empty fraction.
    const bool hasPoint = point > start && literal.substr(point).starts_with('.');
    const std::size_t end = hasPoint ? endOfDigits(point + 1) : point;
    if (end < literal.size())
        return describeUnexpectedCharacter(literal[end], end);

    std::string_view whole = literal.substr(start, point - start);
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    std::string_view fraction = hasPoint ? literal.substr(point + 1) : std::string_view();
    // For a fraction of zeros alone, `npos + 1` wraps to 0 and leaves it empty.
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    // "-0.0" loses its sign here, so that zero has a single text.
    const bool negative = literal.starts_with('-') && !(whole.empty() && fraction.empty());

    std::string text = negative ? "-" : "";
    text.append(whole.empty() ? "0" : whole);
    if (!fraction.empty())
        text.append(".").append(fraction);
    // "-007.50" has been cut to "7" and "5" by now: the digits are -75, the denominator is 10, and
    // the text is "-7.5".
    BigInteger digits = integerFromDigits(std::string(whole).append(fraction));
    if (negative)
        digits = -digits;
    setValue({.exact = BigRational(digits, powerOfTen(fraction.size())), .text = std::move(text)});
    return std::nullopt;
}

VytDecimal& VytDecimal::add(const VytDecimal& other) {
    // With an invalid operand the held value stays as it is, and just the mark changes.
    if (staysValidWith(other))
        setValue({getValue().exact + other.getValue().exact});
    return *this;
}

VytDecimal& VytDecimal::multiply(const VytDecimal& other) {
    if (staysValidWith(other))
        setValue({getValue().exact * other.getValue().exact});
    return *this;
}

VytDecimal VytDecimal::negate() const {
    // Starts from a copy so that an invalid number stays invalid; `setValue` does not touch the
    // mark.
    VytDecimal result = *this;
    result.setValue({-getValue().exact});
    return result;
}

std::size_t VytDecimal::getNumberOfDecimalPlaces() const {
    // The denominator is 2^twos * 5^fives, and the bit length of a power of five tells its exponent.
    const BigInteger divisor = denominator(getValue().exact);
    // 0.05 is 1/20 with lowest bit 2 and highest bit 4. That makes two twos, and 2 / 2.32 rounded
    // up makes one five, so two places are needed.
    const std::size_t twos = lsb(divisor);
    const auto fives = static_cast<std::size_t>(std::ceil(static_cast<double>(msb(divisor) - twos) / std::log2(5.0)));
    return std::max(twos, fives);
}

VytDecimal VytDecimal::roundToPrecision(std::int64_t precision) const {
    if (!isValid() || precision < 1)
        return *this;
    const std::size_t places = getNumberOfDecimalPlaces();
    const BigInteger digits = scaledDigits(getValue().exact, places);
    // Leading zeros are not in `digits`, so they do not count as significant: 0.05 has one digit.
    const std::int64_t surplus = static_cast<std::int64_t>(countDigits(digits)) - precision;
    if (surplus <= 0)
        return *this;

    // 1234.5 at precision 2 has the digits 12345 and a surplus of 3. The step is 1000, the digits
    // round to 12000, and one place makes that 1200.
    const BigInteger step = powerOfTen(static_cast<std::size_t>(surplus));
    const BigInteger rounded = roundedQuotient(digits, step) * step * getValue().exact.sign();
    VytDecimal result;
    result.setValue({BigRational(rounded, powerOfTen(places))});
    return result;
}

std::string VytDecimal::toString() const {
    // An invalid number skips the stored text and gets its held value written, so callers who want
    // `invalidText` must ask `isValid` first.
    if (isValid() && !getValue().text.empty())
        return getValue().text;
    const std::size_t places = getNumberOfDecimalPlaces();
    return toFixed(isNegative(), scaledDigits(getValue().exact, places), places);
}

std::string VytDecimal::format(std::size_t places) const {
    if (!isValid())
        return std::string(invalidText);
    const std::size_t exactPlaces = getNumberOfDecimalPlaces();
    // A whole number ignores the requested places and gets two.
    places = exactPlaces == 0 ? centPlaces : std::max(places, centPlaces);
    // Rounding is needed only here: 1.005 with two places becomes "1.01". Otherwise the exact text
    // is kept and filled up with zeros, as 1.5 with four places becomes "1.5000".
    if (places < exactPlaces)
        return toFixed(isNegative(), scaledDigits(getValue().exact, places), places);

    std::string text = toString();
    // The text of a whole number has no point yet, so "1000" becomes "1000." before the zeros
    // follow.
    if (exactPlaces == 0)
        text += '.';
    return text.append(places - exactPlaces, '0');
}

LogRecord& operator<<(LogRecord& record, const VytDecimal& number) {
    return number.isValid() ? record << number.toString() : record << VytNumber::invalidText;
}

} // namespace tarmeko_7_43
