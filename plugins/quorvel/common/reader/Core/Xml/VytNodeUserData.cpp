/*
 * Creates elements that carry their position in the source, and reads it back through the DOM's
 * user data. createElementAt() makes a PositionedElement, whose getUserData() answers for one key;
 * findNodeUserData() asks with that key and so needs no knowledge of the class. Line, column and
 * location text all go through getNodeUserData(), and so throw for a node without a position.
 */
#include "reader/Core/Xml/VytNodeUserData.h"

#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"

#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementNSImpl.hpp>

namespace tarmeko_7_43 {
namespace {

/// Carries its position in itself. Xerces' own table of user data would cost two allocations an element, and makes
/// releasing a document walk it recursively, which a deeply nested one does not survive.
class PositionedElement final : public xercesc::DOMElementNSImpl {
public:
    template <typename... Name>
    static DOMElement& create(DOMDocument& document, const VytNodeUserData& position, const Name*... name) {
        auto& arena = static_cast<xercesc::DOMDocumentImpl&>(document);
        const std::u16string_view systemId = position.getSystemId();
        // Puts the system ID into the document's string pool, so the position does not depend on
        // the caller's text and lives as long as the element.
        const VytNodeUserData ownPosition(arena.getPooledNString(systemId.data(), systemId.size()),
                                          position.getLineNumber(), position.getColumnNumber());
        // The memory belongs to the document, which frees it in bulk without running destructors.
        // A member that owned memory would leak.
        return *new (arena.allocate(sizeof(PositionedElement))) PositionedElement(document, ownPosition, name...);
    }

    void* getUserData(const XMLCh* key) const override {
        // Compares the key by its text, not its address. Other keys go on to Xerces' table.
        if (toView(key) == VytNodeUserData::key)
            return const_cast<VytNodeUserData*>(&m_position);
        return DOMElementNSImpl::getUserData(key);
    }

private:
    // Keeps the position as it is given, so its system ID must already lie in the document.
    // create() sees to that.
    template <typename... Name>
    PositionedElement(DOMDocument& document, const VytNodeUserData& position, const Name*... name)
        : DOMElementNSImpl(&document, name...), m_position(position) {}

    VytNodeUserData m_position;
};

} // namespace

// Null when the node has no data under this key.
const VytNodeUserData* findNodeUserData(const DOMNode& node) {
    return static_cast<const VytNodeUserData*>(node.getUserData(VytNodeUserData::key.data()));
}

const VytNodeUserData& getNodeUserData(const DOMNode& node) {
    const VytNodeUserData* position = findNodeUserData(node);
    if (!position)
        throw runtimeError("Kein Userdata am XML Element gefunden.");
    return *position;
}

std::uint64_t getNodeLine(const DOMNode& node) {
    return getNodeUserData(node).getLineNumber();
}

std::uint64_t getNodeColumn(const DOMNode& node) {
    return getNodeUserData(node).getColumnNumber();
}

std::u16string getLocationText(const DOMNode& node, UriForm form) {
    const VytNodeUserData& position = getNodeUserData(node);
    const std::u16string_view uri = position.getSystemId();
    // Only UriForm::full shows the whole system ID; otherwise getFileName() shortens it.
    return toUtf16(logText("(URI: ", form == UriForm::full ? uri : getFileName(uri),
                           ", Zeile: ", position.getLineNumber(), ", Spalte: ", position.getColumnNumber(), ")"));
}

DOMElement& createElementAt(DOMDocument& document, const XMLCh* namespaceUri, const XMLCh* qualifiedName,
                            const VytNodeUserData& position) {
    // Xerces splits the qualified name into prefix and local name itself. The new element has no
    // parent yet; the caller has to insert it.
    return PositionedElement::create(document, position, namespaceUri, qualifiedName);
}

DOMElement& createElementAt(DOMDocument& document, const XMLCh* namespaceUri, const XMLCh* prefix,
                            const XMLCh* localName, const XMLCh* qualifiedName, const VytNodeUserData& position) {
    // Here the parts are taken as given, so prefix, local name and qualified name must agree.
    return PositionedElement::create(document, position, namespaceUri, prefix, localName, qualifiedName);
}

} // namespace tarmeko_7_43
