/*
 * Checks the encoding named in an XML declaration against the expected one and keeps it for later
 * queries.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/text/Case.h"
#include "util/text/Trim.h"

namespace vexo::util::xml {

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*) {
    if (!encoding || !*encoding)
        return;
    // Set even when nothing is expected, in which case m_encoding keeps its default.
    m_encodingDeclared = true;
    if (m_expectedEncoding.empty())
        return;

    // Stored before the comparison because the error message quotes it.
    m_encoding = toUtf8(encoding, *m_transcoder);
    if (utf8str::compareIgnoreCase(trim(m_encoding), trim(m_expectedEncoding)) != 0) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + m_encoding +
                                     "\". Erwartetes Encoding ist \"" + m_expectedEncoding + '"');
    }
}

} // namespace vexo::util::xml
