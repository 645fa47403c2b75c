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

/// A source for the parser that reads the bytes in place; they must outlive the parse.
std::unique_ptr<xercesc::InputSource> makeInputSource(std::string_view bytes, std::u16string_view systemId);

/// The time since a reading of xercesc::XMLPlatformUtils::getCurrentMillis().
std::uint64_t elapsedMillis(std::uint64_t start);

} // namespace tarmeko_7_43
