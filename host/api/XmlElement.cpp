/*
 * Reads a small XML document into a tree of XmlElement values. parseXml runs a Xerces SAX2 parser
 * whose callbacks go to TreeBuilder, which keeps the open elements on a stack and moves each
 * finished one into its parent, or into root at the end. Errors are thrown from the callbacks and
 * leave through parse. The lookup methods return views and pointers into the tree, which must
 * outlive them.
 */
#include "host/api/XmlElement.h"

#include "xerces/XercesGuard.h"

#include <boost/locale/encoding_utf.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vexo::host {
namespace {

/// The tree is walked and destroyed by recursion.
constexpr std::size_t deepestNesting = 100;

std::string toUtf8(std::u16string_view text) {
    return boost::locale::conv::utf_to_utf<char>(text.data(), text.data() + text.size());
}

class TreeBuilder final : public xercesc::DefaultHandler {
public:
    XmlElement root;

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                      const xercesc::Attributes& attributes) override {
        // Tested before the push, so a hundred open elements are allowed and the next one throws.
        if (m_open.size() == deepestNesting)
            throw std::runtime_error("Das Dokument ist zu tief verschachtelt.");
        auto& element = m_open.emplace_back(XmlElement{.name = toUtf8(localName)}, u"").first;
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
            element.attributes.emplace(toUtf8(attributes.getLocalName(i)), toUtf8(attributes.getValue(i)));
    }

    void characters(const XMLCh* text, XMLSize_t length) override { m_open.back().second.append(text, length); }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        auto [element, text] = std::move(m_open.back());
        // Popped before the element is stored, so that back() is now its parent; an empty stack
        // means this was the root.
        m_open.pop_back();
        element.text = toUtf8(text);
        (m_open.empty() ? root : m_open.back().first.children.emplace_back()) = std::move(element);
    }

    // Reached through the lexical handler that parseXml sets.
    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override {
        throw std::runtime_error("Eine DOCTYPE-Deklaration ist nicht zulässig.");
    }

    void fatalError(const xercesc::SAXParseException& error) override {
        throw std::runtime_error("Zeile " + std::to_string(error.getLineNumber()) + ": " + toUtf8(error.getMessage()));
    }

private:
    /// Each with its text so far, whose pieces may end inside a character.
    std::vector<std::pair<XmlElement, std::u16string>> m_open;
};

} // namespace

std::string_view XmlElement::attribute(std::string_view attributeName) const {
    const auto entry = attributes.find(attributeName);
    return entry == attributes.end() ? std::string_view() : entry->second;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

// The pointers become invalid when children changes.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const auto& each : children)
        if (each.name == childName)
            found.push_back(&each);
    return found;
}

void startXerces() {
    // A local static is initialised once, even when several threads arrive together.
    static const XercesGuard guard;
}

XmlElement parseXml(std::string_view document) {
    startXerces();
    // Declared before the parser, which holds pointers to it, and so destroyed after it.
    TreeBuilder builder;
    const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    // Keeps Xerces from opening files or addresses that an external entity names.
    parser->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setContentHandler(&builder);
    parser->setLexicalHandler(&builder);
    parser->setErrorHandler(&builder);
    parser->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), ""));
    return std::move(builder.root);
}

} // namespace vexo::host
