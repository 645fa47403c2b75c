#pragma once

// The arithmetic behind the number classes. Only their own sources include this header.

#include "reader/Core/Numbers/VytNumber.h"

#include <boost/multiprecision/gmp.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

// GMP converts to and from text, divides and reduces in less than quadratic time, so that a number's length costs
// little more than its bytes.
using BigInteger = boost::multiprecision::mpz_int;
using BigRational = boost::multiprecision::mpq_rational;

struct VytNumber::Value {
    /// Always in lowest terms, with a positive denominator.
    BigRational exact;
    /// The shortest exact decimal text, where it came with the value; else empty. Writing out a long number costs more
    /// than all else that is done with it.
    std::string text;
};

inline constexpr std::string_view decimalDigits = "0123456789";

/// The value of a run of decimal digits; zero for none.
inline BigInteger integerFromDigits(std::string_view digits) {
    // Behind a leading zero the library would read octal.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.empty() ? BigInteger() : BigInteger(std::string(digits));
}

/// The number of characters that a leading sign takes up.
inline std::size_t signLength(std::string_view literal) {
    return literal.starts_with('-') || literal.starts_with('+') ? 1 : 0;
}

} // namespace tarmeko_7_43
