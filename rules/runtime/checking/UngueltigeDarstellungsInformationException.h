#pragma once

#include <stdexcept>

namespace ombrelrules_45_0 {

/// A display setting has a value that it may not have, or contradicts another.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ombrelrules_45_0
