#pragma once

#include <stdexcept>

namespace ombrelrules_45_0 {

/// A value that was to be converted does not fit its field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ombrelrules_45_0
