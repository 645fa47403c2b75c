/*
 * Turns the collected message into a std::runtime_error for the caller to throw, after an optional
 * echo to standard error.
 */
#include "reader/Core/Text/RuntimeError.h"

#include <iostream>

namespace tarmeko_7_43 {

std::runtime_error RuntimeError::toException(Echo echo) const {
    if (echo == Echo::toStandardError)
        std::cerr << m_message << '\n';
    return std::runtime_error(m_message);
}

} // namespace tarmeko_7_43
