#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ombrelrules_45_0 {

class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Rundungsmodus : std::int32_t {
    kaufmaennisch = 0, ///< Half away from zero.
    aufrunden = 1,     ///< Toward positive infinity.
    abrunden = 2,      ///< Toward negative infinity.
};

/// An exact fraction of two 64-bit integers.
///
/// A result that does not fit, and a division by zero, give an invalid number. It travels through all further
/// arithmetic and makes every comparison false, `!=` too.
class RationalNumber {
public:
    constexpr RationalNumber() = default;

    template <std::integral Integer>
    constexpr RationalNumber(Integer wert)
        : m_zaehler(static_cast<std::int64_t>(wert)), m_ungueltig(!std::in_range<std::int64_t>(wert)) {}

    RationalNumber(std::int32_t zaehler, std::int32_t nenner);

    /// Reads leniently: the digits count, those after the first ',' or '.' as decimal places, and a '-' anywhere makes
    /// the number negative. All else is skipped, so "5-" is -5 and "abc" is 0. More than 18 digits are invalid.
    explicit RationalNumber(std::string_view text);

    /// The invalid number 0/0.
    static constexpr RationalNumber ungueltig() {
        RationalNumber zahl;
        zahl.m_nenner = 0;
        zahl.m_ungueltig = true;
        return zahl;
    }

    constexpr bool istUngueltig() const { return m_ungueltig; }

    RationalNumber& operator+=(const RationalNumber& other);
    RationalNumber& operator-=(const RationalNumber& other);
    RationalNumber& operator*=(const RationalNumber& other);
    RationalNumber& operator/=(const RationalNumber& other);

    friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
    friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
    friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }
    friend RationalNumber operator/(RationalNumber a, const RationalNumber& b) { return a /= b; }

    /// Unordered when either number is invalid.
    std::partial_ordering operator<=>(const RationalNumber& other) const;
    friend bool operator==(const RationalNumber& a, const RationalNumber& b) { return (a <=> b) == 0; }
    friend bool operator!=(const RationalNumber& a, const RationalNumber& b) { return a < b || a > b; }

    RationalNumber betrag() const;
    RationalNumber negiert() const;
    RationalNumber kehrwert() const;

    /// Truncates toward zero. Throws DivisionByZero for an invalid number.
    std::int64_t ganzzahl() const;

    /// Throws std::runtime_error for a negative number of places.
    RationalNumber runde(std::int32_t kommastellen, Rundungsmodus modus) const;

    /// Rounded, with exactly that many places after a comma: "1234,50". An invalid number gives "Ungueltiger Wert".
    /// Throws std::runtime_error for a negative number of places.
    std::string toString(std::int32_t kommastellen, Rundungsmodus modus) const;
    /// As a fraction: "5/2", "-3".
    std::string toString() const;

    /// The same for all valid numbers that compare equal.
    std::uint64_t hash() const;

private:
    __extension__ using Wide = __int128;

    RationalNumber& addiere(Wide zaehler, const RationalNumber& other);
    RationalNumber& multipliziere(std::int64_t zaehler, std::int64_t nenner, const RationalNumber& other);
    RationalNumber& setze(Wide zaehler, Wide nenner);
    RationalNumber& macheUngueltig();

    // In lowest terms with a positive denominator, except that a zero keeps the denominator it came with.
    std::int64_t m_zaehler = 0;
    std::int64_t m_nenner = 1;
    bool m_ungueltig = false;
};

inline constexpr RationalNumber nullRational;

} // namespace ombrelrules_45_0
