#pragma once

#include "reader/Core/Xml/Dom.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// Where an element stands: its document, and the position just behind its start tag. It lies in the document's own
/// memory, as the text of the system id does.
class VytNodeUserData {
public:
    /// What DOMNode::getUserData() knows it by.
    static constexpr std::u16string_view key = u"vyt";

    VytNodeUserData(const XMLCh* systemId, std::uint64_t line, std::uint64_t column)
        : m_systemId(systemId), m_line(line), m_column(column) {}

    std::u16string_view getSystemId() const { return toView(m_systemId); }
    std::uint64_t getLineNumber() const { return m_line; }
    std::uint64_t getColumnNumber() const { return m_column; }

private:
    const XMLCh* m_systemId;
    std::uint64_t m_line;
    std::uint64_t m_column;
};

/// Null for a node without a position.
const VytNodeUserData* findNodeUserData(const DOMNode& node);
/// Every parsed element has a position. For a node without one, these throw std::runtime_error.
const VytNodeUserData& getNodeUserData(const DOMNode& node);
std::uint64_t getNodeLine(const DOMNode& node);
std::uint64_t getNodeColumn(const DOMNode& node);

enum class UriForm { full, fileName };

/// "(URI: a.xsd, Zeile: 3, Spalte: 14)"
std::u16string getLocationText(const DOMNode& node, UriForm form = UriForm::full);

/// Creates an element that has a position, as if it had been parsed there. The document owns it.
/// Throws xercesc::DOMException for a malformed name.
DOMElement& createElementAt(DOMDocument& document, const XMLCh* namespaceUri, const XMLCh* qualifiedName,
                            const VytNodeUserData& position);

/// The parser's quicker form, for a name that has been checked and taken apart already.
DOMElement& createElementAt(DOMDocument& document, const XMLCh* namespaceUri, const XMLCh* prefix,
                            const XMLCh* localName, const XMLCh* qualifiedName, const VytNodeUserData& position);

} // namespace tarmeko_7_43
