/*
 * Reads the archive's mapping document into a list of schema locations and keeps that list for
 * later calls. The first call parses while it holds the mutex, so other threads wait for its
 * result, and each caller gets its own copy. Nothing is stored when the reading throws, so the
 * next call reads again.
 */
#include "reader/Core/Discovery/NamespaceMapping.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"

namespace tarmeko_7_43 {
namespace {

constexpr std::u16string_view mappingDocument = u"TarmekoNamespaceMapping.xml";

std::vector<SchemaLocation> readNamespaceMapping(XmlParser& parser, ProcessingContext& context) {
    const Archive& archive = context.getArchive();
    const ArchiveEntry* source = archive.findBySystemId(mappingDocument);
    if (!source)
        return {};
    const DocumentPtr document = parser.parse(*makeInputSource(source->content.view(), mappingDocument), context);
    if (!document)
        throw FatalErrorException(
            logText("Fehler bei der Verarbeitung des Konfigurationsdokuments '", mappingDocument, "'"), 0, 0,
            toUtf8(parser.getDocumentLabel()));

    std::vector<SchemaLocation> locations;
    for (const DOMElement& entry : ChildElements(*document->getDocumentElement())) {
        const DOMElement* targetNamespace = entry.getFirstElementChild();
        const DOMElement* location = targetNamespace ? targetNamespace->getNextElementSibling() : nullptr;
        // The first child element is taken as the namespace and the second as the location,
        // whatever their names. An entry with fewer than two child elements is skipped.
        if (location && archive.hasSystemId(textContentOf(*location)))
            locations.emplace_back(textContentOf(*targetNamespace), textContentOf(*location));
    }
    return locations;
}

} // namespace

std::vector<SchemaLocation> NamespaceMapping::getSchemaLocations(XmlParser& parser, ProcessingContext& context) {
    const std::scoped_lock lock(m_mutex);
    // An empty list counts as read too, so an archive without the document is searched once and
    // not on every call.
    if (!m_locations)
        m_locations = readNamespaceMapping(parser, context);
    return *m_locations;
}

} // namespace tarmeko_7_43
