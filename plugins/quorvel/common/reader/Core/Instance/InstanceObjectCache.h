#pragma once

#include "reader/Core/Taxonomy/ObjectCache.h"

namespace tarmeko_7_43 {

/// The objects and ids of the one document that holds a run's instances.
class InstanceObjectCache final : public ObjectCache {
public:
    /// Also enters the element's `id`. One that is taken stays with its first element, silently.
    void registerObject(XmlBasedObject& object, const xercesc::DOMElement& element,
                        ProcessingContext& context) override;
    void registerId(const xercesc::DOMElement& element, ProcessingContext& context) override;
    /// Replaces the document, and forgets all that belonged to the one before.
    void addDocument(const xercesc::DOMDocument& document) override;

    /// The document for the empty text, for its URI and for its file name; else null.
    const xercesc::DOMDocument* getDocument(std::u16string_view uri) const override;
    /// The ids of the document, whichever is asked for.
    const IdMap* getIdMap(std::u16string_view /*fileName*/) const override { return &m_ids; }

private:
    const xercesc::DOMDocument* m_document = nullptr;
    IdMap m_ids;
};

} // namespace tarmeko_7_43
