#pragma once

#include "util/xml/MatchRecorder.h"
#include "util/xml/TransformedCopy.h"
#include "util/xml/XmlReaderContext.h"

#include <xercesc/sax2/DefaultHandler.hpp>

namespace vexo::util::xml {

/// Turns the parser's events into paths and spans of the text, for one read. Values are cut from the text itself: the
/// parser reads one piece of markup at each step, so its offsets before and after a step enclose that piece.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    /// `copy` may be null. All but the stop path must outlive the handler.
    XmlReaderHandler(std::string_view text, XmlReaderContext& context, MatchRecorder& recorder, TransformedCopy* copy,
                     std::string_view stopPath);

    /// Lets the context's reader go on until the document ends or the read has what it came for. Returns whether
    /// more remains.
    bool parseOn();

private:
    void setDocumentLocator(const xercesc::Locator* locator) override { m_locator = locator; }
    void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }

    void recordAttributes(const xercesc::Attributes& attributes);
    void record(const XmlMatch& match);
    std::size_t offset() const;
    XmlTextSpan between(std::size_t begin, std::size_t end) const;
    std::string narrow(const XMLCh* text) const { return toUtf8(text, *m_context.transcoder); }

    std::string_view m_text;
    XmlReaderContext& m_context;
    MatchRecorder& m_recorder;
    TransformedCopy* m_copy;
    XmlPath m_stopSteps;
    const xercesc::Locator* m_locator = nullptr;
    NamespaceMappings m_announcedNamespaces; ///< Of the start tag that is being read.
    std::size_t m_stepStart = 0;
    bool m_stopped = false;
};

} // namespace vexo::util::xml
