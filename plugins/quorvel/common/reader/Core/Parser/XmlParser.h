#pragma once

#include "reader/Archive/VytResourceResolver.h"
#include "reader/Core/Parser/AnnotatingParser.h"
#include "reader/Core/Xml/DOMDocumentStore.h"
#include "reader/Core/Xml/XercesErrorHandler.h"
#include "xerces/XercesGuard.h"

#include <xercesc/framework/XMLGrammarPool.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tarmeko_7_43 {

class ProcessingContext;
class ResultHandler;

/// A target namespace, which may be empty, and the location of its schema.
using SchemaLocation = std::pair<std::u16string, std::u16string>;

/// Parses a document into a DOM whose elements know their position, without comments and with entities expanded.
/// What the document refers to comes from the context's archive and from nowhere else. For one thread at a time.
///
/// Every parse reports warnings and errors as findings, and gives null after an error. It throws FatalErrorException
/// for a document that is not well-formed, and UnsupportedResourceException when the archive lacks what it refers to.
class XmlParser {
public:
    /// With a grammar pool, which must outlive the parser, it validates against that. Without one it compiles and keeps
    /// the schemas that it meets, and records the type of each node.
    explicit XmlParser(xercesc::XMLGrammarPool* pool = nullptr);

    /// Validates when a schema applies to the document.
    DocumentPtr parse(const xercesc::InputSource& source, ProcessingContext& context);
    /// The same for a file.
    DocumentPtr parse(const std::string& uri, ProcessingContext& context);
    /// Validates always, so that a document without a schema is an error, or never.
    DocumentPtr parse(const xercesc::InputSource& source, bool doValidate, ProcessingContext& context);
    /// Validates when a schema applies, or never. The document's system id is the document label.
    DocumentPtr parse(std::string_view bytes, bool doValidate, ProcessingContext& context);

    /// As the parse of bytes, with a finding for each character that a filing may not hold. These findings alone do not
    /// make the result null.
    DocumentPtr parseWithCharCheck(std::string_view bytes, bool doValidate, const ResultHandler& resultHandler,
                                   ProcessingContext& context);

    /// As the parse of bytes without validation. It reads them all, but builds only the elements that the filter keeps.
    DocumentPtr parseOutline(std::string_view bytes, AnnotatingParser::IElementFilter& filter,
                             ProcessingContext& context);

    /// Names the schemas that apply to all later documents, in place of those named before. The context may be null.
    void addSchemaLocations(std::span<const SchemaLocation> locations, ProcessingContext* context);

    /// When not strict, what the archive lacks is left out rather than thrown for. It is strict at first.
    void setStrict(bool strict) { m_resolver.setStrict(strict); }

    const std::u16string& getDocumentLabel() const { return m_documentLabel; }
    void setDocumentLabel(std::u16string_view label) { m_documentLabel = label; }

    /// Sends the errors of later parses to this handler; null goes back to the parser's own.
    void setErrorHandler(XercesErrorHandler* handler);

    AnnotatingParser& getParser() { return m_parser; }

private:
    void prepare(ProcessingContext& context);
    DocumentPtr takeDocument(std::string_view operation, ProcessingContext& context);
    DocumentPtr parseWithScheme(const xercesc::InputSource& source, AnnotatingParser::ValSchemes scheme,
                                ProcessingContext& context);

    vexo::XercesGuard m_xerces;
    std::u16string m_documentLabel = u"Tarmeko Instanz-Dokument";
    XercesErrorHandler m_ownErrorHandler;
    XercesErrorHandler* m_errorHandler = &m_ownErrorHandler;
    VytResourceResolver m_resolver;
    std::unique_ptr<xercesc::XMLGrammarPool> m_poolView;
    AnnotatingParser m_parser;
};

} // namespace tarmeko_7_43
