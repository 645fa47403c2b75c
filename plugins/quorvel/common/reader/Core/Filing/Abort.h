#pragma once

#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Text/TarmekoException.h"

namespace tarmeko_7_43 {

/// Reports a finding after which the filing cannot be checked any further, and ends the run.
template <class Error>
[[noreturn]] void abortWith(auto&&... arguments) {
    report<Error>(arguments...);
    throw AbortException();
}

} // namespace tarmeko_7_43
