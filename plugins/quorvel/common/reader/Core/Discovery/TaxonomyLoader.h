#pragma once

#include "reader/Core/Context/Progress.h"
#include "reader/Core/Discovery/ReferenceResolver.h"
#include "reader/Core/Parser/XmlParser.h"

#include <optional>
#include <string_view>

namespace tarmeko_7_43 {

/// Reads documents, and all that they refer to, into the taxonomy that the run is building. Each file name is read
/// once; with a taxonomy from the cache every document counts as read. Serves one run.
///
/// A wrong root element, an empty target namespace and a `redefine` are findings, and the reading goes on. It ends with
/// `UnsupportedResourceException` at a reference that the archive cannot serve, with `FatalErrorException` at one to a
/// malformed document, and with `AbortException` after the findings about an invalid one.
class TaxonomyLoader {
public:
    TaxonomyLoader(XmlParser& parser, ProcessingContext& context, bool strict)
        : m_parser(parser), m_context(context), m_resolver(context, strict) {}

    /// Starts at a document that nothing refers to.
    void discoverUri(const xercesc::InputSource& source) { discoverUri(source, {}); }

    /// Starts at a `schemaRef` or `linkbaseRef` of a payload. The taxonomy keeps nothing that points into the payload.
    void followEntryReference(const DOMElement& reference);

private:
    /// How a document was reached.
    struct Referrer {
        const DOMElement* element = nullptr;
        /// What the document's root must be; anything will do while these are empty.
        std::u16string_view rootNamespace = {};
        std::u16string_view rootName = {};
        std::u16string_view linkbaseRole = {};
    };

    enum class Children { walk, skip };
    using Handler = Children (TaxonomyLoader::*)(const DOMElement&);

    void follow(std::u16string_view reference, const Referrer& referrer, std::u16string_view targetNamespace = {});
    void followHref(const DOMElement& element);
    void includeSchema(const DOMElement& origin, std::u16string_view targetNamespace, std::u16string_view location);

    void discoverUri(const xercesc::InputSource& source, const Referrer& referrer);
    void readDocument(const xercesc::InputSource& source, const Referrer& referrer);
    DocumentPtr parse(const xercesc::InputSource& source, const Referrer& referrer);
    bool checkExpectedTarget(const DOMElement& root, const Referrer& referrer);
    void updateProgress();

    static Handler findHandler(const DOMElement& element);
    Children handleElement(const DOMElement& element);
    Children handleCustomElement(const DOMElement& element);

    Children handleSchema(const DOMElement& schema);
    Children handleElementDeclaration(const DOMElement& declaration);
    Children handleSchemaInclusion(const DOMElement& inclusion);
    Children handleTypeDefinition(const DOMElement& definition);
    Children handleRedefine(const DOMElement& redefine);

    Children handleSchemaRef(const DOMElement& reference);
    Children handleLinkbaseRef(const DOMElement& reference);
    Children handleLinkbase(const DOMElement& linkbase);
    Children handlePart(const DOMElement& element);
    Children handleReferringPart(const DOMElement& element);
    Children handleFootnoteLink(const DOMElement& link);

    void createTaxonomyPart(const DOMElement& element, std::u16string_view tag);

    XmlParser& m_parser;
    ProcessingContext& m_context;
    ReferenceResolver m_resolver;
    std::optional<ProgressStep> m_progress;
};

/// The debug line that announces an element which discovery knows.
void logHandling(const DOMElement& element, ProcessingContext& context);

} // namespace tarmeko_7_43
