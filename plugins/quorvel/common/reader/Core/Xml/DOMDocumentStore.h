#pragma once

#include "xerces/XercesGuard.h"

#include <xercesc/dom/DOMDocument.hpp>

#include <memory>
#include <vector>

namespace tarmeko_7_43 {

/// Frees the objects of Xerces that are not deleted but released.
struct Release {
    void operator()(auto* object) const { object->release(); }
};

/// Owns a parsed document. Xerces must be running until it is gone.
using DocumentPtr = std::unique_ptr<xercesc::DOMDocument, Release>;

/// Keeps documents, and Xerces, alive for the objects that point into them.
class DOMDocumentStore {
public:
    xercesc::DOMDocument& addDocument(DocumentPtr document) { return *m_documents.emplace_back(std::move(document)); }

private:
    vexo::XercesGuard m_xerces;
    std::vector<DocumentPtr> m_documents;
};

} // namespace tarmeko_7_43
