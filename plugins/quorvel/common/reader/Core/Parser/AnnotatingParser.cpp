/*
 * Hooks into the parser's callbacks for tags and text. Each start tag first passes the guard of
 * the base class, then the optional filter, and only then becomes a DOM element that carries its
 * position. m_kept is a stack that startElement and endElement must keep in step. Text is only
 * flagged while it arrives; the closing tag triggers the exact search.
 */
#include "reader/Core/Parser/AnnotatingParser.h"

#include "reader/Core/Xml/VytNodeUserData.h"

#include <xercesc/internal/XMLScanner.hpp>

#include <algorithm>
#include <utility>

namespace tarmeko_7_43 {

void AnnotatingParser::setElementFilter(IElementFilter* filter) {
    m_filter = filter;
    // A parse that broke off may have left entries, which would make the next root's depth more
    // than 0.
    m_kept.clear();
}

DOMElement* AnnotatingParser::createElementNS(const XMLCh* namespaceUri, const XMLCh* prefix, const XMLCh* localName,
                                              const XMLCh* qualifiedName) {
    xercesc::ReaderMgr::LastExtEntityInfo at;
    // Inside an internal entity's text this gives the place of the reference in the surrounding
    // external entity.
    getScanner()->getReaderMgr()->getLastExtEntityInfo(at);
    return &createElementAt(*getDocument(), namespaceUri, prefix, localName, qualifiedName,
                            {at.systemId, at.lineNumber, at.colNumber});
}

void AnnotatingParser::startElement(const xercesc::XMLElementDecl& declaration, unsigned int uriId, const XMLCh* prefix,
                                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount,
                                    bool isEmpty, bool isRoot) {
    guardStartTag(declaration, uriId, prefix, attributes, attributeCount);
    if (m_filter) {
        // The depth counts dropped ancestors too, as each open element has an entry.
        const bool keep = m_filter->keep(declaration.getBaseName(), m_kept.size());
        if (keep || !isEmpty) // An empty element ends only if the base class gets to see it.
            m_kept.push_back(keep);
        if (!keep)
            return;
    }
    m_illegalCharSeen = false;
    XercesDOMParser::startElement(declaration, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    if (!m_charCheck)
        return;
    // An empty element has been closed by now, yet it is still the current node, as the base class
    // makes a closed element current.
    for (XMLSize_t i = 0; i < attributeCount; ++i) {
        if (const xercesc::XMLAttr& attribute = *attributes.elementAt(i); m_charCheck->isAttributeInScope(attribute))
            checkAttribute(attribute, currentElement());
    }
}

void AnnotatingParser::docCharacters(const XMLCh* characters, XMLSize_t length, bool isCdata) {
    if (m_filter)
        return;
    XercesDOMParser::docCharacters(characters, length, isCdata);
    if (m_charCheck && !m_illegalCharSeen)
        m_illegalCharSeen = std::any_of(characters, characters + length,
                                        [this](char16_t unit) { return m_charCheck->isIllegalChar(unit); });
}

void AnnotatingParser::endElement(const xercesc::XMLElementDecl& declaration, unsigned int uriId, bool isRoot,
                                  const XMLCh* prefix) {
    if (m_filter) {
        const bool kept = m_kept.back();
        m_kept.pop_back();
        if (!kept)
            return;
    }
    XercesDOMParser::endElement(declaration, uriId, isRoot, prefix);
    if (std::exchange(m_illegalCharSeen, false))
        checkText(currentElement());
}

void AnnotatingParser::checkAttribute(const xercesc::XMLAttr& attribute, const DOMElement& element) {
    const std::u16string_view value = toView(attribute.getValue());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!m_charCheck->isIllegalAttributeChar(value[i]))
            continue;
        // Asked only after a hit, as the answer may need a walk up the ancestors.
        if (m_charCheck->isExemptElement(element))
            return;
        m_charCheck->reportIllegalChar(value[i], i + 1, element, &attribute);
    }
}

void AnnotatingParser::checkText(const DOMElement& element) {
    if (m_charCheck->isExemptElement(element))
        return;
    // Searches the whole text again, since docCharacters may get it in pieces and positions count
    // from its start: in "ab·" the dot has position 3.
    const std::u16string text = textOf(element);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (m_charCheck->isIllegalChar(text[i]))
            m_charCheck->reportIllegalChar(text[i], i + 1, element, nullptr);
    }
}

const DOMElement& AnnotatingParser::currentElement() {
    return static_cast<const DOMElement&>(*getCurrentNode());
}

} // namespace tarmeko_7_43
