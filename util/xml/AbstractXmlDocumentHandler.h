/*
 * Provides a do-nothing base for Xerces document handlers and a scope guard that registers one
 * with a reader. A derived handler overrides just the events it needs, and the guard delivers them
 * to it from construction until the end of the scope.
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace vexo::util::xml {

/// An advanced document handler that ignores everything, to derive from.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// Keeps an advanced document handler installed for a scope.
class AdvDocHandlerGuard {
public:
    // Both objects are held by reference and must outlive the guard, since its destructor uses
    // them again.
    AdvDocHandlerGuard(xercesc::SAX2XMLReader& reader, xercesc::XMLDocumentHandler& handler)
        : m_reader(reader), m_handler(handler) {
        m_reader.installAdvDocHandler(&m_handler);
    }
    // Runs on an exception too, so a parse that throws does not leave the reader pointing at a
    // handler about to go away.
    ~AdvDocHandlerGuard() { m_reader.removeAdvDocHandler(&m_handler); }

    // A copy would remove the same handler a second time.
    AdvDocHandlerGuard(const AdvDocHandlerGuard&) = delete;
    AdvDocHandlerGuard& operator=(const AdvDocHandlerGuard&) = delete;

private:
    xercesc::SAX2XMLReader& m_reader;
    xercesc::XMLDocumentHandler& m_handler;
};

} // namespace vexo::util::xml
