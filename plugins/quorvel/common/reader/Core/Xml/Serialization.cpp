/*
 * Writes DOM nodes as markup in two ways, and wraps bytes as input for the parser. serialize()
 * leaves the work to Xerces' serializer and sends the result to a file or a memory buffer.
 * serializeDetached() writes the markup itself: appendStartTag and appendEscaped add to one string
 * while a loop walks the tree by its links.
 */
#include "reader/Core/Xml/Serialization.h"

#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/DOMDocumentStore.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileFormatTarget.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

#include <unordered_set>

namespace tarmeko_7_43 {
namespace {

void serialize(const DOMNode& node, xercesc::XMLFormatTarget& target) {
    auto& loadAndSave = *xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
    const std::unique_ptr<xercesc::DOMLSSerializer, Release> serializer(loadAndSave.createLSSerializer());
    const std::unique_ptr<xercesc::DOMLSOutput, Release> output(loadAndSave.createLSOutput());
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, true);
    // No encoding is set on the output, so Xerces takes the document's own and UTF-8 only failing
    // that. The bytes are therefore not always UTF-8.
    output->setByteStream(&target);
    serializer->write(&node, output.get());
}

/// Escapes what a parser would take for markup or would normalise, in text and in an attribute alike.
void appendEscaped(std::u16string_view text, std::string& markup) {
    constexpr std::string_view special = "&<>\"\t\n\r";
    // Going byte by byte is sound because the special characters are ASCII, and no byte of a
    // longer UTF-8 sequence is. "&" becomes "&#38;" and a tab "&#9;".
    for (const char byte : toUtf8(text)) {
        if (special.find(byte) == special.npos)
            markup += byte;
        else
            markup += "&#" + std::to_string(byte) + ';';
    }
}

void appendStartTag(const DOMElement& element, const std::vector<const DOMAttr*>& attributes, std::string& markup) {
    markup += '<' + toUtf8(element.getTagName());
    for (const DOMAttr* attribute : attributes) {
        markup += ' ' + toUtf8(attribute->getName()) + "=\"";
        appendEscaped(toView(attribute->getValue()), markup);
        markup += '"';
    }
    markup += '>';
}

/// The element's own attributes, and the namespace declarations further out that are still in force.
std::vector<const DOMAttr*> attributesInScope(const DOMElement& element) {
    std::vector<const DOMAttr*> attributes;
    std::unordered_set<std::u16string_view> names;
    // Goes from the inside out and keeps the first attribute of each name, so an inner xmlns:p
    // hides an outer one. Keeping both would give the start tag a duplicate attribute, which is
    // not well-formed.
    for (const DOMElement* scope = &element; scope; scope = getParentElement(*scope))
        for (const DOMAttr* attribute : attributesOf(*scope))
            if ((scope == &element || namespaceOf(*attribute) == ns::xmlns) &&
                names.insert(attribute->getName()).second)
                attributes.push_back(attribute);
    return attributes;
}

} // namespace

void serializeToFile(const DOMDocument& document, const std::string& path) {
    xercesc::LocalFileFormatTarget file(path.c_str());
    serialize(document, file);
}

std::string serializeToMemory(const DOMNode& node) {
    xercesc::MemBufFormatTarget memory;
    serialize(node, memory);
    // The length is passed along because markup in UTF-16 contains zero bytes.
    return {reinterpret_cast<const char*>(memory.getRawBuffer()), memory.getLen()};
}

std::string serializeDetached(const DOMElement& root) {
    std::string markup;
    appendStartTag(root, attributesInScope(root), markup);
    const DOMNode* next = root.getFirstChild();
    // `open` is the innermost element still lacking its end tag, and `next` the node to write
    // next, null when the children of `open` are done. The loop ends once root is closed and
    // `open` has moved to its parent, which is null for a detached root. <a>x<b/></a> comes out as
    // <a>x<b></b></a>.
    for (const DOMNode* open = &root; open != root.getParentNode();) {
        if (!next) {
            markup += "</" + toUtf8(open->getNodeName()) + '>';
            next = open->getNextSibling();
            open = open->getParentNode();
        } else if (next->getNodeType() == DOMNode::ELEMENT_NODE) {
            const auto& element = static_cast<const DOMElement&>(*next);
            appendStartTag(element, attributesOf(element), markup);
            open = next;
            next = next->getFirstChild();
        } else {
            // CDATA sections become escaped text. Other nodes, such as comments and processing
            // instructions, are left out.
            if (next->getNodeType() == DOMNode::TEXT_NODE || next->getNodeType() == DOMNode::CDATA_SECTION_NODE)
                appendEscaped(toView(next->getNodeValue()), markup);
            next = next->getNextSibling();
        }
    }
    return markup;
}

std::unique_ptr<xercesc::InputSource> makeInputSource(std::string_view bytes, std::u16string_view systemId) {
    // The temporary string terminates the system ID, which the source copies.
    auto source = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(bytes.data()),
                                                               bytes.size(), std::u16string(systemId).c_str());
    // Otherwise the stream made from this source would first copy the whole buffer.
    source->setCopyBufToStream(false);
    return source;
}

std::uint64_t elapsedMillis(std::uint64_t start) {
    // The subtraction is unsigned, so `start` must not be later than now.
    return xercesc::XMLPlatformUtils::getCurrentMillis() - start;
}

} // namespace tarmeko_7_43
