#pragma once

#include <xercesc/util/XMLDateTime.hpp>

#include <optional>

/// XML Schema orders dates only partially: one with a time zone and one without may be neither equal nor in order.
namespace tarmeko_7_43 {

using xercesc::XMLDateTime;

inline bool isSameDate(const XMLDateTime& a, const XMLDateTime& b) {
    return XMLDateTime::compare(&a, &b) == XMLDateTime::EQUAL;
}

inline bool isSameDate(const XMLDateTime& a, const std::optional<XMLDateTime>& b) {
    return b && isSameDate(a, *b);
}

inline bool isBefore(const XMLDateTime& a, const XMLDateTime& b) {
    return XMLDateTime::compare(&a, &b) == XMLDateTime::LESS_THAN;
}

/// True for a later date, and for one that has no order with the other.
inline bool mayBeAfter(const XMLDateTime& a, const XMLDateTime& b) {
    const int order = XMLDateTime::compare(&a, &b);
    return order == XMLDateTime::GREATER_THAN || order == XMLDateTime::INDETERMINATE;
}

} // namespace tarmeko_7_43
