/*
 * Keeps the objects and ids of a single document, which must be set first because lookups by URI
 * answer null until then.
 */
#include "reader/Core/Instance/InstanceObjectCache.h"

#include "reader/Core/Text/Names.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void InstanceObjectCache::registerObject(XmlBasedObject& object, const DOMElement& element, ProcessingContext&) {
    setObject(element, object);
    // An id already entered keeps its element, as the insertion does nothing for a taken key.
    if (const XMLCh* id = getIdAttribute(element))
        m_ids.try_emplace(id, &element);
}

void InstanceObjectCache::registerId(const DOMElement& element, ProcessingContext& context) {
    if (const XMLCh* id = getIdAttribute(element))
        registerElementId(id, element, m_ids, context);
}

void InstanceObjectCache::addDocument(const DOMDocument& document) {
    m_document = &document;
    m_ids.clear();
    clearObjects();
}

const DOMDocument* InstanceObjectCache::getDocument(std::u16string_view uri) const {
    if (!m_document)
        return nullptr;
    const std::u16string_view ownUri = documentUriOf(*m_document);
    // A document at dir/a.xml is also found by a.xml.
    return uri.empty() || uri == ownUri || uri == getFileName(ownUri) ? m_document : nullptr;
}

} // namespace tarmeko_7_43
