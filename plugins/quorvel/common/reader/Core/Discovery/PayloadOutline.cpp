/*
 * Decides which payload elements are worth building, and then recognises the instance holders and
 * references among them. The filter runs during parsing and sees local names only, while the
 * functions on finished elements check the namespace as well.
 */
#include "reader/Core/Discovery/PayloadOutline.h"

#include "reader/Core/Text/StandardUris.h"

namespace tarmeko_7_43 {
namespace {

constexpr std::u16string_view holderName = u"Nutzdaten";

bool isReferenceName(std::u16string_view localName) {
    return localName == u"schemaRef" || localName == u"linkbaseRef";
}

} // namespace

bool isInstanceHolder(const DOMElement& element) {
    return localNameOf(element) == holderName && ns::isEnvelope(namespaceOf(element));
}

bool isEntryReference(const DOMElement& element) {
    return isReferenceName(localNameOf(element)) && namespaceOf(element) == ns::link;
}

std::vector<const DOMElement*> collectEntryReferences(const DOMElement& first) {
    std::vector<const DOMElement*> references;
    for (const DOMElement* next = &first; next && isEntryReference(*next); next = next->getNextElementSibling())
        references.push_back(next);
    return references;
}

bool PayloadOutline::keep(std::u16string_view localName, std::size_t depth) {
    // Only an element at depth 1 changes the flag, so it holds for everything inside the header.
    if (depth == 1)
        m_inTransferHeader = localName == u"TransferHeader";
    if (m_inTransferHeader)
        return false;

    // Must be read before the flags change. After a first `schemaRef`, the next element is kept
    // and the one after it is dropped.
    const bool wanted = m_keepNext || !m_referenceSeen;
    const bool isReference = isReferenceName(localName);
    m_referenceSeen |= isReference;
    m_keepNext = isReference || localName == holderName;
    return wanted || m_keepNext;
}

} // namespace tarmeko_7_43
