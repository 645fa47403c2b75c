#pragma once

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"

#include <stdexcept>

namespace vexo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds a document's XML declaration against the encoding that the caller expects.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// An empty `expectedEncoding` accepts any.
    XmlEncodingHandler(std::string_view expectedEncoding, SharedTranscoder transcoder)
        : m_transcoder(std::move(transcoder)), m_expectedEncoding(expectedEncoding) {}

    /// The declared encoding if one was expected and one declared; otherwise "UTF-8".
    const std::string& getEncoding() const { return m_encoding; }
    bool isEncodingDeclared() const { return m_encodingDeclared; }

    /// Throws WrongEncodingException when the names differ by more than case and surrounding white space.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

private:
    SharedTranscoder m_transcoder;
    std::string m_expectedEncoding;
    std::string m_encoding = "UTF-8";
    bool m_encodingDeclared = false;
};

} // namespace vexo::util::xml
