#pragma once

#include "reader/Core/Xml/Dom.h"

#include <xercesc/sax/InputSource.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// Writes the document with an XML declaration. Throws xercesc::XMLException when the file cannot be opened.
void serializeToFile(const DOMDocument& document, const std::string& path);

/// The bytes of the node's markup.
std::string serializeToMemory(const DOMNode& node);

/// The element with its elements and text in UTF-8, fit to be the root of a document: it also declares the namespaces
/// that it inherits. Unlike Xerces' serializer this does not recurse, so it is safe for markup from outside.
std::string serializeDetached(const DOMElement& root);

/// A source for the parser that reads the bytes in place; they must outlive the parse.
std::unique_ptr<xercesc::InputSource> makeInputSource(std::string_view bytes, std::u16string_view systemId);

/// The time since a reading of xercesc::XMLPlatformUtils::getCurrentMillis().
std::uint64_t elapsedMillis(std::uint64_t start);

} // namespace tarmeko_7_43
