/*
 * Finds a taxonomy's objects by their element, and its documents and ids by file name.
 */
#include "reader/Core/Taxonomy/TaxonomyObjectCache.h"

#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void TaxonomyObjectCache::registerObject(XmlBasedObject& object, const DOMElement& element,
                                         ProcessingContext& /*context*/) {
    setObject(element, object);
}

// An element without an id creates no map, so `getIdMap` gives null for a file in which no id was
// registered.
void TaxonomyObjectCache::registerId(const DOMElement& element, ProcessingContext& context) {
    if (const XMLCh* id = getIdAttribute(element))
        registerElementId(id, element, m_idMaps[getFileName(documentUriOf(element))], context);
}

void TaxonomyObjectCache::addDocument(const DOMDocument& document) {
    // `try_emplace` leaves an existing entry alone, which is what makes the first document stay.
    m_documents.try_emplace(getFileName(documentUriOf(document)), &document);
}

const DOMDocument* TaxonomyObjectCache::getDocument(std::u16string_view fileName) const {
    return findOrNull(m_documents, fileName);
}

const ObjectCache::IdMap* TaxonomyObjectCache::getIdMap(std::u16string_view fileName) const {
    const auto entry = m_idMaps.find(fileName);
    return entry == m_idMaps.end() ? nullptr : &entry->second;
}

} // namespace tarmeko_7_43
