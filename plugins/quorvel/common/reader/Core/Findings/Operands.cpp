/*
 * Turns elements, strings and exceptions into operands. Strings end up as UTF-16 text owned by the
 * operand, while an element is also kept as a pointer and must outlive it.
 */
#include "reader/Core/Findings/Operands.h"

#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Text/Unicode.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43::findings {

Element::Element(const xercesc::DOMElement& subject)
    : Operand{QualifiedName::of(subject).toString(), std::u16string(localNameOf(subject)), &subject} {}

Text::Text(const char16_t* text) : Text(toView(text)) {}

Text::Text(std::u16string_view text) : Operand{std::u16string(text)} {}

// Null is replaced before the view is made, because a `std::string_view` must not be built from a
// null pointer.
Text::Text(const char* text) : Text(std::string_view(text ? text : "NULL")) {}

Text::Text(std::string_view text) : Operand{toUtf16(text)} {}

Caught::Caught(const TarmekoException& error)
    : Operand(Text(error.getMessage())), document(error.getSystemId()), line(error.getLine()),
      column(error.getColumn()) {}

Caught::Caught(const xercesc::XMLException& error) : Operand(Text(error.getMessage())) {}

} // namespace tarmeko_7_43::findings
