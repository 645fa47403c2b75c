#pragma once

#include <xercesc/dom/DOMElement.hpp>

#include <string_view>

namespace tarmeko_7_43 {

class ProcessingContext;

/// Logs that `name` is defined a second time, at `element` if that is not null, and throws `std::runtime_error`
/// with the same text. `kind` names what is defined, as in "class tarmeko_7_43::Concept".
[[noreturn]] void reportMultipleOccurrence(std::string_view kind, std::u16string_view name,
                                           const xercesc::DOMElement* element, ProcessingContext& context);

/// Logs the same text as a warning, and returns.
void reportToleratedMultipleOccurrence(std::string_view kind, std::u16string_view name,
                                       const xercesc::DOMElement* element, ProcessingContext& context);

} // namespace tarmeko_7_43
