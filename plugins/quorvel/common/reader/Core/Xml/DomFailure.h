#pragma once

#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Text/Unicode.h"

#include <xercesc/dom/DOMException.hpp>

namespace tarmeko_7_43 {

/// Runs a parse. Some faults pass Xerces' scanner and are refused only by its DOM, as `version="1.5"` is. Those never
/// reach the error handler; here they become a FatalErrorException like any other, though without a position.
auto withDomFailuresFatal(std::u16string_view systemId, auto parse) {
    try {
        return parse();
    } catch (const xercesc::DOMException& failure) {
        throw FatalErrorException(toUtf8(failure.getMessage()), 0, 0, toUtf8(systemId));
    }
}

} // namespace tarmeko_7_43
