#pragma once

#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <concepts>
#include <string>
#include <string_view>

namespace XERCES_CPP_NAMESPACE {
class XMLDateTime;
}

namespace tarmeko_7_43 {

/// A type of a higher layer says how findings write it with a function beside it, which is found by its argument:
///
///     std::u16string_view toParVal(const Concept& concept);
///
/// It may return anything that appendParVal() takes.
template <typename T>
concept HasParVal = requires(const T& value) {
    toParVal(value);
};

/// Collects the text of one finding. It adds nothing between the pieces, not even quotes, and rejects no character.
/// Concepts, facts and contexts come to it as text; Findings/Operands.h says which.
class ErrorTextBuilder {
public:
    /// A fixed piece of the message, in UTF-8.
    ErrorTextBuilder& appendTextFragment(std::string_view fragment);

    ErrorTextBuilder& appendParVal(std::string_view text);
    /// Null is written as "NULL".
    ErrorTextBuilder& appendParVal(const char* text);
    ErrorTextBuilder& appendParVal(std::u16string_view text);
    ErrorTextBuilder& appendParVal(const XMLCh* text) { return appendParVal(toView(text)); }
    ErrorTextBuilder& appendParVal(std::integral auto number) { return appendTextFragment(std::to_string(number)); }

    /// A name and an element are written as "{namespace}local", an attribute by its local name.
    ErrorTextBuilder& appendParVal(const QualifiedName& name) { return appendParVal(name.toString()); }
    ErrorTextBuilder& appendParVal(const DOMElement& element) { return appendParVal(QualifiedName::of(element)); }
    ErrorTextBuilder& appendParVal(const DOMAttr& attribute) { return appendParVal(localNameOf(attribute)); }
    ErrorTextBuilder& appendParValLocalName(const QualifiedName& name) { return appendParVal(name.getLocalName()); }

    ErrorTextBuilder& appendParVal(const xercesc::XMLDateTime& value);

    /// The text in UTF-8; with `afterTransfer`, followed by the sentence that says when the error was found.
    std::string getText(bool afterTransfer = false) const;

private:
    std::string m_text;
};

} // namespace tarmeko_7_43
