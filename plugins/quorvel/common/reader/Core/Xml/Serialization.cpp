#include "reader/Core/Xml/Serialization.h"

#include "reader/Core/Xml/DOMDocumentStore.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileFormatTarget.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

namespace tarmeko_7_43 {
namespace {

void serialize(const DOMNode& node, xercesc::XMLFormatTarget& target) {
    auto& loadAndSave = *xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
    const std::unique_ptr<xercesc::DOMLSSerializer, Release> serializer(loadAndSave.createLSSerializer());
    const std::unique_ptr<xercesc::DOMLSOutput, Release> output(loadAndSave.createLSOutput());
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, true);
    output->setByteStream(&target);
    serializer->write(&node, output.get());
}

} // namespace

void serializeToFile(const DOMDocument& document, const std::string& path) {
    xercesc::LocalFileFormatTarget file(path.c_str());
    serialize(document, file);
}

std::string serializeToMemory(const DOMNode& node) {
    xercesc::MemBufFormatTarget memory;
    serialize(node, memory);
    return {reinterpret_cast<const char*>(memory.getRawBuffer()), memory.getLen()};
}

std::unique_ptr<xercesc::InputSource> makeInputSource(std::string_view bytes, std::u16string_view systemId) {
    auto source = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(bytes.data()),
                                                               bytes.size(), std::u16string(systemId).c_str());
    source->setCopyBufToStream(false);
    return source;
}

std::uint64_t elapsedMillis(std::uint64_t start) {
    return xercesc::XMLPlatformUtils::getCurrentMillis() - start;
}

} // namespace tarmeko_7_43
