/*
 * Validates the XHTML in a footnote against its schema and reports errors at their place in the
 * instance. The footnote's child elements are serialised into a document of their own and parsed
 * from there. Since that copy has its own lines and columns, the error handler turns the parser's
 * position into a path of child indexes and follows it down from the footnote.
 */
#include "reader/XbrlValidation/Filing/XhtmlValidator.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <array>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

std::size_t countElementsBefore(const DOMElement& element) {
    std::size_t count = 0;
    for (const DOMElement* sibling = &element; (sibling = sibling->getPreviousElementSibling());)
        ++count;
    return count;
}

/// Null if there are too few.
const DOMElement* childElementAt(const DOMElement& parent, std::size_t index) {
    const DOMElement* child = parent.getFirstElementChild();
    for (; child && index > 0; --index)
        child = child->getNextElementSibling();
    return child;
}

/// While it lives, it takes the parser's errors and moves them from the footnote's copy to the footnote.
class FootnoteErrorHandler final : public XercesErrorHandler {
public:
    // The handler registers itself for its lifetime, so it must end before the parser does. The
    // destructor takes it out again even when parsing throws.
    FootnoteErrorHandler(XmlParser& parser, const DOMElement& footnote) : m_parser(parser), m_footnote(footnote) {
        m_parser.setErrorHandler(this);
    }
    ~FootnoteErrorHandler() override { m_parser.setErrorHandler(nullptr); }

private:
    void handleParseError(const xercesc::SAXParseException& error, Level level) override {
        const DOMElement& place = mapToInstancePosition();
        // Message and identifiers stay, while line and column are replaced, as those of the error
        // count in the copy.
        XercesErrorHandler::handleParseError(
            {error.getMessage(), error.getPublicId(), error.getSystemId(), getNodeLine(place), getNodeColumn(place)},
            level);
    }

    /// The counterpart of the element around the node at which the parser stands; the footnote if there is none.
    const DOMElement& mapToInstancePosition() const {
        std::vector<std::size_t> pathUpwards;
        // For text in the second p of a root div this collects 1, then 0. Read backwards, 0 leads
        // from the footnote to the div and 1 from there to the p.
        for (const DOMNode* node = m_parser.getParser().getCurrentNode(); node && getParentElement(*node);) {
            const DOMElement* parent = getParentElement(*node);
            pathUpwards.push_back(countElementsBefore(*parent));
            node = parent;
        }

        const DOMElement* counterpart = &m_footnote;
        for (const std::size_t index : std::views::reverse(pathUpwards))
            if (counterpart = childElementAt(*counterpart, index); !counterpart)
                return m_footnote;
        return *counterpart;
    }

    XmlParser& m_parser;
    const DOMElement& m_footnote;
};

std::string buildXhtmlDocument(const DOMElement& footnote) {
    std::string document = R"(<?xml version="1.0"?>)";
    // Text directly in the footnote is not copied; only its child elements are validated.
    for (const DOMElement& child : ChildElements(footnote))
        document += serializeDetached(child);
    return document;
}

} // namespace

XhtmlValidator::XhtmlValidator() {
    m_parser.addSchemaLocations(std::array{SchemaLocation(ns::xhtml, xhtmlSchemaLocation)}, nullptr);
}

void XhtmlValidator::validate(const DOMElement& footnote, ProcessingContext& context) {
    const std::string document = buildXhtmlDocument(footnote);
    context.logTrace("Footnote post processed content: ", document);
    FootnoteErrorHandler errorHandler(m_parser, footnote);
    try {
        m_parser.parse(*makeInputSource(document, documentUriOf(footnote)), /*doValidate=*/true, context);
    } catch (const FatalErrorException& error) {
        report<FehlerXmlParse>(error, context);
        // The parser serves the next footnote too, so what the aborted parse left behind is
        // released.
        m_parser.getParser().resetDocumentPool();
    }
}

} // namespace tarmeko_7_43
