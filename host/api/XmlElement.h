#pragma once

#include "vexo/Export.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::host {

/// An element of one of the small documents that the host reads, without namespaces. Texts are UTF-8.
struct VEXO_API XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text; ///< Its own, without that of its children.
    std::vector<XmlElement> children;

    /// Empty when it has none of that name.
    std::string_view attribute(std::string_view attributeName) const;
    /// The first of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

/// Starts Xerces for the host, for as long as this library is loaded. Call it before a plug-in's threads can start
/// Xerces too: it counts its users without a lock.
VEXO_API void startXerces();

/// Gives the root element, and reads nothing but `document`. Throws std::runtime_error for a document that is not
/// well-formed, has a DOCTYPE or is nested more than a hundred deep.
VEXO_API XmlElement parseXml(std::string_view document);

} // namespace vexo::host
