/*
 * Answers questions about a Xerces DOM by following its links: which namespace a prefix has, which
 * elements lie above, beside or below a node, and what attributes and text it holds. Upward steps
 * go through parentOf, mostly by way of getParentElement. The walks below a node descend to a
 * first child and, at the end of a list, climb by parent links until a sibling turns up, so they
 * need no stack of their own.
 */
#include "reader/Core/Xml/Dom.h"

#include "reader/Core/Text/StandardUris.h"

#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>

namespace tarmeko_7_43 {
namespace {

bool isText(const DOMNode& node) {
    const auto type = node.getNodeType();
    return type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE;
}

/// Xerces' own getParentNode() asks the run-time type information for the node's data on every call. Every element
/// of a Xerces DOM is a DOMElementImpl and every text a DOMTextImpl, whose data is public, and an owned node's owner
/// is its parent.
DOMNode* parentOf(const DOMNode& node) {
    // Only these two node types are read directly. A CDATA section has a class of its own in
    // Xerces, so casting it like a text would be wrong; it takes the default branch.
    const xercesc::DOMNodeImpl* data = nullptr;
    switch (node.getNodeType()) {
    case DOMNode::ELEMENT_NODE: data = &static_cast<const xercesc::DOMElementImpl&>(node).fNode; break;
    case DOMNode::TEXT_NODE: data = &static_cast<const xercesc::DOMTextImpl&>(node).fNode; break;
    default: return node.getParentNode();
    }
    // The owner of an unowned node is its document. Without this test a detached element would
    // seem to be a child of the document.
    return data->isOwned() ? data->fOwnerNode : nullptr;
}

/// The element whose declarations are in scope at the node.
const DOMElement* nearestElement(const DOMNode& node) {
    // An attribute has no parent in the DOM, so its owner element stands in. For a document the
    // root element does, since climbing from there would find nothing.
    switch (node.getNodeType()) {
    case DOMNode::ELEMENT_NODE: return static_cast<const DOMElement*>(&node);
    case DOMNode::ATTRIBUTE_NODE: return static_cast<const DOMAttr&>(node).getOwnerElement();
    case DOMNode::DOCUMENT_NODE: return static_cast<const DOMDocument&>(node).getDocumentElement();
    default: return getParentElement(node);
    }
}

/// The node after this one in document order, or null where that would leave `root`.
const DOMNode* nextBelow(const DOMNode& root, const DOMNode* node) {
    if (const DOMNode* child = node->getFirstChild())
        return child;
    // Climbs out of each finished subtree. In <a><b><c/></b><d/></a> with root a, the step from c
    // finds no sibling, climbs to b and gives d. The test against root comes before the look at
    // siblings, so the walk never reaches what follows root.
    for (; node != &root; node = parentOf(*node)) {
        if (const DOMNode* sibling = node->getNextSibling())
            return sibling;
    }
    return nullptr;
}

} // namespace

// Climbs outwards, so the nearest declaration wins. No value means that nothing declares the
// prefix; an empty view means that a declaration such as xmlns="" takes the namespace away, and
// the climb stops there too.
std::optional<std::u16string_view> lookupNamespace(const DOMNode& scope, std::u16string_view prefix) {
    const std::u16string_view declaration = prefix.empty() ? u"xmlns" : prefix;
    for (const DOMElement* element = nearestElement(scope); element; element = getParentElement(*element)) {
        // An element's own name already shows what its prefix is bound to. One without a namespace
        // proves nothing here and has to be asked for its declarations.
        if (element->getNamespaceURI() && toView(element->getPrefix()) == prefix)
            return namespaceOf(*element);
        if (const XMLCh* uri = getAttributeNSOrNull(*element, ns::xmlns, declaration))
            return uri;
    }
    return std::nullopt;
}

std::u16string_view documentUriOf(const DOMNode& node) {
    const DOMDocument* owner = node.getOwnerDocument();
    // The DOM gives a document no owner document, so a null owner means that the node is itself
    // the document, and the cast holds.
    return toView((owner ? *owner : static_cast<const DOMDocument&>(node)).getDocumentURI());
}

// Compares URIs, not objects: two parses of the same URI count as one document, and so do two
// documents without a URI.
bool isSameDocument(const DOMNode& a, const DOMNode& b) {
    return documentUriOf(a) == documentUriOf(b);
}

// Null also when the parent is no element, as for the root element below its document. The
// climbing loops end on that.
DOMElement* getParentElement(const DOMNode& node) {
    DOMNode* parent = parentOf(node);
    return parent && parent->getNodeType() == DOMNode::ELEMENT_NODE ? static_cast<DOMElement*>(parent) : nullptr;
}

DOMElement* nextElementSibling(const DOMElement& element) {
    for (DOMNode* next = static_cast<const xercesc::DOMElementImpl&>(element).fChild.nextSibling; next;
         next = next->getNextSibling()) {
        switch (next->getNodeType()) {
        case DOMNode::ELEMENT_NODE: return static_cast<DOMElement*>(next);
        // An entity reference can hold elements that count as siblings here. Xerces' own search
        // looks into it, so it takes over from the start.
        case DOMNode::ENTITY_REFERENCE_NODE: return element.getNextElementSibling();
        default: break;
        }
    }
    // At the end of the list an element inside an entity reference may still have siblings beyond
    // that reference; for others the search is over.
    const DOMNode* parent = parentOf(element);
    return parent && parent->getNodeType() == DOMNode::ENTITY_REFERENCE_NODE ? element.getNextElementSibling()
                                                                             : nullptr;
}

DOMElement* findAncestorElement(const DOMNode& node, std::u16string_view localName) {
    DOMElement* ancestor = getParentElement(node);
    while (ancestor && localNameOf(*ancestor) != localName)
        ancestor = getParentElement(*ancestor);
    return ancestor;
}

DOMElement* findAncestorElementNS(const DOMNode& node, std::u16string_view namespaceUri,
                                  std::u16string_view localName) {
    DOMElement* ancestor = findAncestorElement(node, localName);
    // Each search starts above the ancestor just rejected, so the loop moves outwards and ends at
    // a match or at null.
    while (ancestor && namespaceOf(*ancestor) != namespaceUri)
        ancestor = findAncestorElement(*ancestor, localName);
    return ancestor;
}

// Gives the first match in document order, whatever its namespace.
DOMElement* findChildElement(const DOMElement& parent, std::u16string_view localName) {
    for (DOMElement& child : ChildElements(parent)) {
        if (localNameOf(child) == localName)
            return &child;
    }
    return nullptr;
}

DOMElement* nextElementBelow(const DOMElement& root, const DOMElement& current) {
    if (DOMElement* child = current.getFirstElementChild())
        return child;
    // `current` must be `root` or lie below it. From elsewhere the climb would not meet `root` and
    // could give elements outside it.
    for (const DOMElement* finished = &current; finished && finished != &root; finished = getParentElement(*finished))
        if (DOMElement* sibling = nextElementSibling(*finished))
            return sibling;
    return nullptr;
}

std::vector<const DOMElement*> findDescendantElements(const DOMElement& root, std::u16string_view namespaceUri,
                                                      std::u16string_view localName) {
    std::vector<const DOMElement*> found;
    // The step is taken before the test, so `root` itself is never among the results.
    for (const DOMElement* element = &root; (element = nextElementBelow(root, *element));)
        if (hasName(*element, namespaceUri, localName))
            found.push_back(element);
    return found;
}

std::vector<const DOMAttr*> attributesOf(const DOMElement& element) {
    const xercesc::DOMNamedNodeMap& map = *element.getAttributes();
    std::vector<const DOMAttr*> attributes(map.getLength());
    for (XMLSize_t i = 0; i < attributes.size(); ++i)
        attributes[i] = static_cast<const DOMAttr*>(map.item(i));
    return attributes;
}

const XMLCh* getAttributeNSOrNull(const DOMElement& element, std::u16string_view namespaceUri,
                                  std::u16string_view localName) {
    const xercesc::DOMNamedNodeMap& map = *element.getAttributes();
    // The map gives null past its last index, which ends the loop. An attribute that is present
    // but empty does not give null, and lookupNamespace depends on that difference.
    for (XMLSize_t i = 0; const DOMNode* attribute = map.item(i); ++i) {
        if (hasName(*attribute, namespaceUri, localName))
            return attribute->getNodeValue();
    }
    return nullptr;
}

bool hasTextChild(const DOMNode& node) {
    const DOMNode* child = node.getFirstChild();
    while (child && !isText(*child))
        child = child->getNextSibling();
    return child != nullptr;
}

// Adds to what `text` already holds. For <a>x<b>y</b>z</a> it adds "xz", where textContentOf gives
// "xyz".
void appendTextChildren(const DOMNode& node, std::u16string& text) {
    for (const DOMNode* child = node.getFirstChild(); child; child = child->getNextSibling()) {
        if (isText(*child))
            text += toView(child->getNodeValue());
    }
}

std::u16string textOf(const DOMNode& node) {
    std::u16string text;
    appendTextChildren(node, text);
    return text;
}

std::u16string textContentOf(const DOMNode& node) {
    std::u16string text;
    // Starts with the node itself, so a text node gives its own value.
    for (const DOMNode* each = &node; each; each = nextBelow(node, each)) {
        if (isText(*each))
            text += toView(each->getNodeValue());
    }
    return text;
}

} // namespace tarmeko_7_43
