/*
 * Serves a Xerces parser's requests for further documents from an archive held in memory.
 * resolveEntity looks the document up and passes what it cannot find to onUnresolved, which a
 * derived class may replace.
 */
#include "reader/Archive/VytResourceResolver.h"

#include "reader/Archive/Archive.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"

namespace tarmeko_7_43 {

xercesc::InputSource* VytResourceResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
    if (const XMLCh* systemId = resource->getSystemId(); systemId && m_archive) {
        // The lookup uses the file name, but the source keeps the full system id that the parser
        // asked for. release() hands over ownership.
        if (const ArchiveEntry* entry = m_archive->findBySystemId(getFileName(systemId)))
            return makeInputSource(entry->content.view(), systemId).release();
    }
    return onUnresolved(*resource);
}

xercesc::InputSource* VytResourceResolver::onUnresolved(const xercesc::XMLResourceIdentifier& resource) {
    if (m_strict)
        throw UnsupportedResourceException(toView(resource.getBaseURI()), toView(resource.getSystemId()));
    // With null, Xerces falls back to opening the system id itself.
    return nullptr;
}

} // namespace tarmeko_7_43
