#pragma once

// The arithmetic behind the number classes. Only their own sources include this header.

#include "reader/Core/Numbers/VytNumber.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

using BigInteger = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

/// Always in lowest terms, with a positive denominator.
struct VytNumber::Value {
    BigRational exact;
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
