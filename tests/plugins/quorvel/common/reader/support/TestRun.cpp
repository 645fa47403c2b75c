/*
 * Parses XML for a test and turns both ways to fail, an exception and a recorded finding, into one
 * thrown error that gives the reason.
 */
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include "reader/Core/Parser/XmlParser.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"

namespace tarmeko_7_43::test {

DOMElement& TestRun::parse(std::string_view xml, std::u16string_view systemId) {
    // A separate sink and context keep parse errors out of the run's own recorders.
    RecordingSink errors;
    ProcessingContext unlogged(nullptr, errors);
    unlogged.setArchive(&context.getArchive());
    XmlParser parser(context.getArchive().getGrammarPool());
    try {
        if (DocumentPtr document = parser.parse(*makeInputSource(xml, systemId), false, unlogged))
            return *m_documents.addDocument(std::move(document)).getDocumentElement();
    } catch (const TarmekoException& failure) {
        throw runtimeError("line ", failure.getLine(), ": ", failure.getMessage());
    }
    // Reached when the parser gives no document. front() relies on at least one finding having
    // been recorded by then.
    throw runtimeError(errors.findings.front().text);
}

} // namespace tarmeko_7_43::test
