#pragma once

#include <string>
#include <string_view>

namespace vexo::fuzz {

/// One change to a document that is written with an element a line, such that it likely stays well-formed: an element
/// is dropped, doubled, moved or renamed, or a value is replaced by another of the document or by an awkward one.
std::string mutateLines(std::string_view document, unsigned seed);

} // namespace vexo::fuzz
