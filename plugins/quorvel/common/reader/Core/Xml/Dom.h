#pragma once

#include "reader/Core/Text/Unicode.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads a DOM. Nothing here recurses or allocates in the document, so all of it is safe on one that threads share.
/// The views live as long as the document, and are terminated.
namespace tarmeko_7_43 {

using xercesc::DOMAttr;
using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::DOMNode;

inline std::u16string_view localNameOf(const DOMNode& node) {
    return toView(node.getLocalName());
}

inline std::u16string_view namespaceOf(const DOMNode& node) {
    return toView(node.getNamespaceURI());
}

inline bool hasName(const DOMNode& node, std::u16string_view namespaceUri, std::u16string_view localName) {
    return localNameOf(node) == localName && namespaceOf(node) == namespaceUri;
}

/// The namespace that the prefix stands for at the node. The empty prefix asks for the default namespace.
std::optional<std::u16string_view> lookupNamespace(const DOMNode& scope, std::u16string_view prefix);

/// The URI of the document that the node is, or is part of.
std::u16string_view documentUriOf(const DOMNode& node);
bool isSameDocument(const DOMNode& a, const DOMNode& b);

/// The searches give null when they find nothing. A node is not its own ancestor.
DOMElement* getParentElement(const DOMNode& node);
/// As getNextElementSibling(), which asks for the parent at the end of every list of children.
DOMElement* nextElementSibling(const DOMElement& element);
DOMElement* findAncestorElement(const DOMNode& node, std::u16string_view localName);
DOMElement* findAncestorElementNS(const DOMNode& node, std::u16string_view namespaceUri, std::u16string_view localName);
DOMElement* findChildElement(const DOMElement& parent, std::u16string_view localName);

/// The element that follows `current` in document order and is still below `root`. A walk starts at `root` itself.
DOMElement* nextElementBelow(const DOMElement& root, const DOMElement& current);
/// The elements of this name at any depth below `root`, in document order.
std::vector<const DOMElement*> findDescendantElements(const DOMElement& root, std::u16string_view namespaceUri,
                                                      std::u16string_view localName);

/// An element's child elements in document order: `for (const DOMElement& child : ChildElements(parent))`.
class ChildElements {
public:
    class Iterator {
    public:
        using value_type = DOMElement;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(DOMElement* element = nullptr) : m_element(element) {}

        DOMElement& operator*() const { return *m_element; }
        Iterator& operator++() { return *this = Iterator(nextElementSibling(*m_element)); }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator&) const = default;

    private:
        DOMElement* m_element;
    };

    explicit ChildElements(const DOMElement& parent) : m_first(parent.getFirstElementChild()) {}

    Iterator begin() const { return m_first; }
    Iterator end() const { return Iterator(); }

private:
    Iterator m_first;
};

/// Offers `root` and the elements below it in document order. Where `visit` answers false, those below that element
/// are skipped.
void walkElements(const DOMElement& root, auto visit) {
    for (const DOMElement* element = &root; element;) {
        const DOMElement* next = visit(*element) ? element->getFirstElementChild() : nullptr;
        while (!next && element != &root) {
            next = nextElementSibling(*element);
            if (!next)
                element = getParentElement(*element);
        }
        element = next;
    }
}

/// All attributes in the order of the element's map, namespace declarations among them.
std::vector<const DOMAttr*> attributesOf(const DOMElement& element);

/// The attribute's value, or null when the element has none of that name.
const XMLCh* getAttributeNSOrNull(const DOMElement& element, std::u16string_view namespaceUri,
                                  std::u16string_view localName);

/// The attribute's value; empty when the element has none of that name.
inline std::u16string_view attributeOf(const DOMElement& element, std::u16string_view namespaceUri,
                                       std::u16string_view localName) {
    return toView(getAttributeNSOrNull(element, namespaceUri, localName));
}

/// The same for an attribute without a namespace.
inline std::u16string_view attributeOf(const DOMElement& element, std::u16string_view localName) {
    return attributeOf(element, u"", localName);
}

/// These see the node's own text and CDATA sections, not those of the elements in it.
bool hasTextChild(const DOMNode& node);
void appendTextChildren(const DOMNode& node, std::u16string& text);
std::u16string textOf(const DOMNode& node);

/// All text in and below the node. Use it in place of getTextContent(), which allocates in the document.
std::u16string textContentOf(const DOMNode& node);

} // namespace tarmeko_7_43
