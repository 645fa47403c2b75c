#pragma once

#include "reader/Core/Taxonomy/ObjectCache.h"

#include <unordered_map>

namespace tarmeko_7_43 {

/// The object cache of a taxonomy. Of two documents with the same file name the first stays, and they share one id map.
class TaxonomyObjectCache final : public ObjectCache {
public:
    void registerObject(XmlBasedObject& object, const xercesc::DOMElement& element,
                        ProcessingContext& context) override;
    void registerId(const xercesc::DOMElement& element, ProcessingContext& context) override;
    void addDocument(const xercesc::DOMDocument& document) override;

    const xercesc::DOMDocument* getDocument(std::u16string_view fileName) const override;
    const IdMap* getIdMap(std::u16string_view fileName) const override;

private:
    /// The keys point into the documents.
    std::unordered_map<std::u16string_view, const xercesc::DOMDocument*> m_documents;
    std::unordered_map<std::u16string_view, IdMap> m_idMaps;
};

} // namespace tarmeko_7_43
