/*
 * Sets up one Xerces parser and sends each parse through the same steps: prepare, the parse
 * itself, takeDocument. The special forms build on each other: parseWithCharCheck and parseOutline
 * hang a hook on the parser and call the parse of bytes, which goes through parseWithScheme to the
 * parse of an input source. Hooks and validation scheme are settings of the shared parser, so
 * Finally objects undo them even when a parse throws. The error handler carries the outcome from
 * the parse to takeDocument.
 */
#include "reader/Core/Parser/XmlParser.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Parser/CharCheck.h"
#include "reader/Core/Parser/GrammarPoolView.h"
#include "reader/Core/Xml/DomFailure.h"
#include "reader/Core/Xml/Serialization.h"

#include <chrono>

namespace tarmeko_7_43 {
namespace {

/// Does something when a scope is left, whichever way.
template <typename Action>
class Finally {
public:
    explicit Finally(Action action) : m_action(std::move(action)) {}
    Finally(const Finally&) = delete;
    // Destructors are noexcept by default, so an action that throws would end the program.
    ~Finally() { m_action(); }

private:
    Action m_action;
};

} // namespace

// The view is declared before the parser, so it exists when the parser receives the plain pointer
// and is destroyed after it.
XmlParser::XmlParser(xercesc::XMLGrammarPool* pool)
    : m_poolView(pool ? std::make_unique<GrammarPoolView>(*pool) : nullptr), m_parser(m_poolView.get()) {
    m_parser.setDoNamespaces(true);
    m_parser.setDoSchema(true);
    // A given pool gets no grammars from the documents parsed. Without one, the parser keeps what
    // it compiles, and the next setting lets later parses use it again.
    m_parser.cacheGrammarFromParse(pool == nullptr);
    m_parser.useCachedGrammarInParse(true);
    m_parser.setValidationScheme(AnnotatingParser::Val_Auto);
    m_parser.setCreateSchemaInfo(pool == nullptr);
    m_parser.setErrorHandler(m_errorHandler);
    m_parser.setXMLEntityResolver(&m_resolver);
    m_parser.setCreateEntityReferenceNodes(false);
    m_parser.setCreateCommentNodes(false);
}

DocumentPtr XmlParser::parse(const xercesc::InputSource& source, ProcessingContext& context) {
    using Clock = std::chrono::steady_clock;
    using Tenths = std::chrono::duration<std::int64_t, std::deci>;

    context.logDebug("START - XmlParser::parse(inputSource, pc)");
    prepare(context);
    const auto start = Clock::now();
    withDomFailuresFatal(toView(source.getSystemId()), [&] { m_parser.parse(source); });
    // The cast cuts off rather than rounds: 1.27 seconds become 12 tenths, logged as 1.2.
    const auto tenths = duration_cast<Tenths>(Clock::now() - start).count();
    context.logDebug("Xerces-Parsing benoetigte ", tenths / 10, ".", tenths % 10, " Sekunden");
    return takeDocument("XmlParser::parse(inputSource, pc)", context);
}

DocumentPtr XmlParser::parse(const std::string& uri, ProcessingContext& context) {
    context.logDebug("START - XmlParser::parse(uri, pc)");
    prepare(context);
    withDomFailuresFatal(toUtf16(uri), [&] { m_parser.parse(uri.c_str()); });
    return takeDocument("XmlParser::parse(uri, pc)", context);
}

DocumentPtr XmlParser::parse(const xercesc::InputSource& source, bool doValidate, ProcessingContext& context) {
    context.logDebug("START - XmlParser::parse(inputSource, i_doValidate, pc)");
    return parseWithScheme(source, doValidate ? AnnotatingParser::Val_Always : AnnotatingParser::Val_Never, context);
}

DocumentPtr XmlParser::parse(std::string_view bytes, bool doValidate, ProcessingContext& context) {
    context.logDebug("START - XmlParser::parse(bufferStart, bufferSize, pc)");
    // A successful document has already been adopted in takeDocument when this runs, so it
    // survives. What a throwing parse left in the parser is freed.
    const Finally dropUnfinishedDocument([this] { m_parser.resetDocumentPool(); });
    // The temporary input source lives until the end of the full expression, and so through the
    // whole parse.
    return parseWithScheme(*makeInputSource(bytes, m_documentLabel),
                           doValidate ? AnnotatingParser::Val_Auto : AnnotatingParser::Val_Never, context);
}

DocumentPtr XmlParser::parseWithCharCheck(std::string_view bytes, bool doValidate, const ResultHandler& resultHandler,
                                          ProcessingContext& context) {
    CharCheck check(resultHandler, context);
    // Declared after `check`, this runs before `check` is destroyed, so the parser never keeps a
    // pointer to a dead object.
    const Finally removeCheck([this] { m_parser.setCharCheck(nullptr); });
    m_parser.setCharCheck(&check);
    return parse(bytes, doValidate, context);
}

DocumentPtr XmlParser::parseOutline(std::string_view bytes, AnnotatingParser::IElementFilter& filter,
                                    ProcessingContext& context) {
    // The parser holds only a pointer to the caller's filter, which must not stay behind for the
    // next parse.
    const Finally removeFilter([this] { m_parser.setElementFilter(nullptr); });
    m_parser.setElementFilter(&filter);
    return parse(bytes, false, context);
}

DocumentPtr XmlParser::parseWithScheme(const xercesc::InputSource& source, AnnotatingParser::ValSchemes scheme,
                                       ProcessingContext& context) {
    // The old scheme is captured here, before the next line replaces it. Swapping the two would
    // restore the new one.
    const Finally restore([this, before = m_parser.getValidationScheme()] { m_parser.setValidationScheme(before); });
    m_parser.setValidationScheme(scheme);
    return parse(source, context);
}

void XmlParser::prepare(ProcessingContext& context) {
    // Without the reset, errors of an earlier parse would make takeDocument return null for a good
    // document.
    m_errorHandler->resetErrors();
    m_errorHandler->setProcessingContext(&context);
    m_resolver.setArchive(&context.getArchive());
}

DocumentPtr XmlParser::takeDocument(std::string_view operation, ProcessingContext& context) {
    // Adopted even after errors, so that DocumentPtr disposes of the document on the way out
    // instead of leaving it with the parser.
    DocumentPtr document(m_parser.adoptDocument());
    if (m_errorHandler->hasErrors())
        return nullptr;
    context.logDebug("END - ", operation, " with result:=", document.get());
    return document;
}

void XmlParser::addSchemaLocations(std::span<const SchemaLocation> locations, ProcessingContext* context) {
    // Alternates namespaces and locations, with spaces between: two entries give "ns1 loc1 ns2
    // loc2".
    std::u16string pairs;
    // Points into the caller's `locations`. The first entry with an empty namespace wins, and
    // later ones are dropped.
    const XMLCh* withoutNamespace = nullptr; // Xerces takes only one.
    for (const auto& [targetNamespace, location] : locations) {
        if (!targetNamespace.empty())
            pairs += (pairs.empty() ? u"" : u" ") + targetNamespace + u' ' + location;
        else if (!withoutNamespace)
            withoutNamespace = location.c_str();
    }
    if (context && !locations.empty())
        context->logDebug("Fuege folgende Schemata hinzu: ", pairs, withoutNamespace ? " " : "", withoutNamespace);
    // Null clears what an earlier call set, so an empty list removes all the locations.
    m_parser.setExternalSchemaLocation(pairs.empty() ? nullptr : pairs.c_str());
    m_parser.setExternalNoNamespaceSchemaLocation(withoutNamespace);
}

void XmlParser::setErrorHandler(XercesErrorHandler* handler) {
    // prepare and takeDocument use this pointer while Xerces reports to the parser's handler, so
    // both must change together. The handler is not owned and must outlive its use.
    m_errorHandler = handler ? handler : &m_ownErrorHandler;
    m_parser.setErrorHandler(m_errorHandler);
}

} // namespace tarmeko_7_43
