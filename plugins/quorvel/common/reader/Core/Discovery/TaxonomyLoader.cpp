// The way from one document to the next. What the elements of a document mean is in ElementHandlers.cpp.
#include "reader/Core/Discovery/TaxonomyLoader.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/VytNodeUserData.h"

namespace tarmeko_7_43 {
namespace {

/// Progress is a guess: a taxonomy has about forty documents.
std::optional<ProgressStep> progressAfter(std::size_t documentCount) {
    constexpr std::size_t documentsPerQuarter = 10;
    // Whole-number division: 10 to 19 documents give one quarter, 20 to 29 a half and 30 to 39
    // three quarters. Below 10 and from 40 on there is no step.
    switch (documentCount / documentsPerQuarter) {
    case 1: return ProgressStep::taxonomyOneQuarterRead;
    case 2: return ProgressStep::taxonomyHalfRead;
    case 3: return ProgressStep::taxonomyThreeQuartersRead;
    default: return std::nullopt;
    }
}

/// A debug line that is indented by the number of documents being read.
void logIndented(ProcessingContext& context, const auto&... parts) {
    context.logDebug([&] { return LogRecord(logText(parts...)).getIndentedText(context.getFrameCount()); });
}

} // namespace

void TaxonomyLoader::followEntryReference(const DOMElement& reference) {
    // The answer whether to walk the children is dropped, as only the reference itself matters
    // here.
    handleElement(reference);
}

void TaxonomyLoader::follow(std::u16string_view reference, const Referrer& referrer,
                            std::u16string_view targetNamespace) {
    // There is no source if a resolver that is not strict lacks the file, and the reference is
    // then passed over. `referrer.element` must be set here, although `parse` can do without it.
    if (const auto source = m_resolver.resolve(*referrer.element, targetNamespace, reference))
        discoverUri(*source, referrer);
}

void TaxonomyLoader::followHref(const DOMElement& element) {
    const std::u16string_view href = attributeOf(element, ns::xlink, u"href");
    const std::u16string_view uri = substringBefore(href, u'#');
    // "a.xsd#x" leads to "a.xsd", while "#x" stays within the same document and needs no loading.
    // The source keeps the reference as its system id, so this test and the one in `discoverUri`
    // ask for the same URI.
    if (!href.starts_with(u'#') && !m_context.getTaxonomy()->hasDocument(uri))
        follow(uri, {&element});
}

void TaxonomyLoader::includeSchema(const DOMElement& origin, std::u16string_view targetNamespace,
                                   std::u16string_view location) {
    m_context.logDebug("Inkludiere nun URI '", location, "' mit Namensraum '", targetNamespace, ").");
    // With an empty location the resolver searches by namespace, and the URI is known only from
    // the source it returns. The test for a document already read is therefore left to
    // `discoverUri`.
    follow(location, {&origin}, targetNamespace);
}

void TaxonomyLoader::discoverUri(const xercesc::InputSource& source, const Referrer& referrer) {
    const std::u16string_view uri = toView(source.getSystemId());
    // The frame of the document is pushed after this line and popped before the closing one, so
    // both get the same indentation, and documents read in between are indented further.
    logIndented(m_context, "START - Discovery::discoverUri(uri:=", uri, ")");
    // A taxonomy from the cache is finished and shared, so nothing is read into it. For a new one
    // this test also ends cycles, such as two schemas that refer to each other.
    if (m_context.isCreatingTaxonomy() && !m_context.getTaxonomy()->hasDocument(uri))
        readDocument(source, referrer);
    else
        m_context.logDebug("Dokument '", uri, "' wurde bereits ausgewertet (ignoriert).");
    logIndented(m_context, "END - Discovery::discoverUri(uri:=", uri, ", input, pc)");
}

void TaxonomyLoader::readDocument(const xercesc::InputSource& source, const Referrer& referrer) {
    updateProgress();
    DocumentPtr document = parse(source, referrer);
    const DOMElement& root = *document->getDocumentElement();

    Taxonomy& taxonomy = *m_context.getNewTaxonomy();
    // Registered before its elements are walked, so that a reference back to this document finds
    // it already known. The move passes on ownership only, and `root` stays valid because the
    // taxonomy now keeps the document.
    taxonomy.storeDocument(std::move(document));
    taxonomy.addDocumentUri(source.getSystemId());
    taxonomy.getObjectCache().addDocument(*root.getOwnerDocument());
    // A document with the wrong root stays registered, but none of its elements are handled.
    if (!checkExpectedTarget(root, referrer))
        return;

    // Frames stack up as one document leads to another, and their number gives the depth for the
    // log. The frame starts with the referring element as its current one, since no element of the
    // new document has been handled yet.
    ProcessingContext::DocumentFrame& frame = m_context.pushFrame();
    frame.documentUri = toUtf8(source.getSystemId());
    frame.frameText = referrer.linkbaseRole;
    frame.currentElement = referrer.element;
    walkElements(root, [this](const DOMElement& element) { return handleElement(element) == Children::walk; });
    m_context.popFrame();
}

DocumentPtr TaxonomyLoader::parse(const xercesc::InputSource& source, const Referrer& referrer) {
    m_context.logDebug("Xerces-Parser wird aufgerufen fuer '", source.getSystemId(), "'.");
    DocumentPtr document;
    try {
        document = m_parser.parse(source, m_context);
    } catch (FatalErrorException& failure) {
        // The failure is moved to the reference that led here, and the bare `throw` passes on the
        // same object with its new position. Without a referring element it keeps the position it
        // came with.
        if (referrer.element) {
            const VytNodeUserData& at = getNodeUserData(*referrer.element);
            failure.setPosition(at.getLineNumber(), at.getColumnNumber(), toUtf8(at.getSystemId()));
        }
        throw;
    }
    m_context.logDebug("Xerces-Parser ist fertig.");
    // A parser that returns nothing without throwing ends the run here, so callers can rely on
    // having a document.
    if (!document)
        throw AbortException();
    return document;
}

bool TaxonomyLoader::checkExpectedTarget(const DOMElement& root, const Referrer& referrer) {
    // An empty root name means that any root will do. A referrer that does expect one must also
    // have an element, as the finding is placed there.
    if (referrer.rootName.empty() || hasName(root, referrer.rootNamespace, referrer.rootName))
        return true;
    // The user can mend only the reference, so the finding points there and not into the referenced file.
    report<FehlerSchemaRefZiel>(*referrer.element, localNameOf(*referrer.element), referrer.rootName, localNameOf(root),
                                "4.2", m_context);
    return false;
}

void TaxonomyLoader::updateProgress() {
    const std::optional<ProgressStep> step = progressAfter(m_context.getTaxonomy()->getDocumentCount());
    // The count does not yet include the document about to be read. Ten in a row give the same
    // step, and comparing it with the last one reports it only once.
    if (step && step != m_progress) {
        m_progress = step;
        m_context.reportProgress(*step, true);
    }
}

void logHandling(const DOMElement& element, ProcessingContext& context) {
    context.logDebug("Verarbeite nun Element '", element.getNodeName(), "' ", [&] { return getLocationText(element); });
}

} // namespace tarmeko_7_43
