#pragma once

#include "reader/Core/Parser/AnnotatingParser.h"

#include <string_view>
#include <vector>

/// What discovery looks at in a payload: where its instances are, and how the first one names its taxonomy.
namespace tarmeko_7_43 {

/// A "Nutzdaten" element of the envelope. It holds an instance unless it is empty.
bool isInstanceHolder(const DOMElement& element);

/// A `schemaRef` or a `linkbaseRef`.
bool isEntryReference(const DOMElement& element);

/// `first` and the entry references that directly follow it.
std::vector<const DOMElement*> collectEntryReferences(const DOMElement& first);

/// Lets the parser build just enough of a payload for the functions above, and so none of its facts: all up to the
/// first reference, and from there on only holders and references, each with the element that comes next. Nothing
/// of the transfer header is built, so that it cannot stand in for the instance.
class PayloadOutline final : public AnnotatingParser::IElementFilter {
public:
    bool keep(std::u16string_view localName, std::size_t depth) override;

private:
    bool m_inTransferHeader = false;
    bool m_referenceSeen = false;
    bool m_keepNext = false;
};

} // namespace tarmeko_7_43
