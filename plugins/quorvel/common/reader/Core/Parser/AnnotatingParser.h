#pragma once

#include "reader/Core/Parser/GuardedParser.h"
#include "reader/Core/Xml/Dom.h"

#include <cstdint>
#include <vector>

namespace tarmeko_7_43 {

/// A DOM parser that gives every element its position (see getNodeUserData) and drives the check of characters.
class AnnotatingParser : public GuardedParser {
public:
    /// Judges the UTF-16 code units of a document while it is parsed.
    class ICharCheck {
    public:
        virtual bool isAttributeInScope(const xercesc::XMLAttr& attribute) const = 0;
        virtual bool isIllegalAttributeChar(char16_t unit) const = 0;
        virtual bool isIllegalChar(char16_t unit) const = 0;
        virtual bool isExemptElement(const DOMElement& element) const = 0;
        /// `position` counts from 1, in the attribute's value or, when that is null, in the element's own text.
        virtual void reportIllegalChar(char16_t unit, std::uint64_t position, const DOMElement& element,
                                       const xercesc::XMLAttr* attribute) = 0;

    protected:
        ~ICharCheck() = default;
    };

    /// Chooses the elements that reach the DOM. It is asked at every start tag, and must keep the root.
    class IElementFilter {
    public:
        /// The root's depth is 0.
        virtual bool keep(std::u16string_view localName, std::size_t depth) = 0;

    protected:
        ~IElementFilter() = default;
    };

    using GuardedParser::GuardedParser;

    /// Null turns the check off.
    void setCharCheck(ICharCheck* check) { m_charCheck = check; }

    /// With a filter the DOM gets no text, and an element whose parent was dropped goes to its nearest ancestor that
    /// was kept. Null turns it off.
    void setElementFilter(IElementFilter* filter);

    /// The node that was created last, or the element that was closed last.
    using XercesDOMParser::getCurrentNode;

    void startElement(const xercesc::XMLElementDecl& declaration, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override;
    void docCharacters(const XMLCh* characters, XMLSize_t length, bool isCdata) override;
    void endElement(const xercesc::XMLElementDecl& declaration, unsigned int uriId, bool isRoot,
                    const XMLCh* prefix) override;

protected:
    DOMElement* createElementNS(const XMLCh* namespaceUri, const XMLCh* prefix, const XMLCh* localName,
                                const XMLCh* qualifiedName) override;

private:
    void checkAttribute(const xercesc::XMLAttr& attribute, const DOMElement& element);
    void checkText(const DOMElement& element);
    const DOMElement& currentElement();

    IElementFilter* m_filter = nullptr;
    /// For each open element, whether the filter kept it.
    std::vector<bool> m_kept;

    ICharCheck* m_charCheck = nullptr;
    /// Whether the text since the last tag holds an illegal character. So text before a child element goes unnoticed,
    /// unless the text after the last child has one too.
    bool m_illegalCharSeen = false;
};

} // namespace tarmeko_7_43
