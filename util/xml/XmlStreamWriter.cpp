#include "util/xml/XmlStreamWriter.h"

#include "util/text/Edit.h"

#include <utility>

namespace vexo::util::xml {
namespace {

enum class Quotes { keep, escape };

std::string escaped(std::string_view text, Quotes quotes) {
    std::string result;
    result.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += quotes == Quotes::escape ? "&quot;" : "\""; break;
        default: result += character;
        }
    }
    return result;
}

std::string qualifiedName(std::string_view prefix, std::string_view localName) {
    return std::string(prefix).append(prefix.empty() ? "" : ":").append(localName);
}

} // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string encoding, bool formatting)
    : m_output(output), m_encoding(std::move(encoding)), m_formatting(formatting) {}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(m_encoding, version);
}

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    writeProcessingInstruction("xml",
                               "version=\"" + std::string(version) + "\" encoding=\"" + std::string(encoding) + '"');
}

void XmlStreamWriter::writeEndDocument() {
    closeTag();
    while (!m_openElements.empty())
        writeEndElement();
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
    openTag(name, ">");
    m_openElements.emplace_back(name);
    m_hasChildElements = false;
}

void XmlStreamWriter::writeStartElement(std::string_view namespaceUri, std::string_view localName) {
    writeStartElement(resolveName(namespaceUri, localName));
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName, std::string_view) {
    writeStartElement(qualifiedName(prefix, localName));
}

void XmlStreamWriter::writeEndElement() {
    closeTag();
    if (m_openElements.empty())
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    const std::string name = std::move(m_openElements.back());
    m_openElements.pop_back();
    if (m_hasChildElements)
        startLine();
    write({"</", name, ">"});
    m_hasChildElements = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) {
    openTag(name, "/>");
    m_hasChildElements = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view namespaceUri, std::string_view localName) {
    closeTag();
    writeEmptyElement(resolveName(namespaceUri, localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view, std::string_view localName) {
    writeEmptyElement(qualifiedName(prefix, localName));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
    if (text.empty())
        return writeEmptyElement(name);
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view namespaceUri, std::string_view localName,
                                       std::string_view text) {
    if (text.empty())
        return writeEmptyElement(namespaceUri, localName);
    writeTextElement(resolveName(namespaceUri, localName), text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
    if (!text.empty())
        writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName,
                                                 std::string_view text) {
    if (!text.empty())
        writeTextElement(namespaceUri, localName, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    if (m_pendingTagEnd.empty())
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    write({" ", name, "=\"", escaped(value, Quotes::escape), "\""});
}

void XmlStreamWriter::writeAttribute(std::string_view namespaceUri, std::string_view localName,
                                     std::string_view value) {
    writeAttribute(resolveName(namespaceUri, localName), value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view, std::string_view localName,
                                     std::string_view value) {
    writeAttribute(qualifiedName(prefix, localName), value);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view namespaceUri) {
    writeAttribute(qualifiedName("xmlns", prefix), namespaceUri);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view namespaceUri) {
    writeAttribute("xmlns", namespaceUri);
}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view namespaceUri) {
    m_prefixByUri[std::string(namespaceUri)] = prefix;
}

std::string XmlStreamWriter::getPrefix(std::string_view namespaceUri) const {
    const auto found = m_prefixByUri.find(namespaceUri);
    return found == m_prefixByUri.end() ? std::string() : found->second;
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    writeContent({escaped(text, Quotes::keep)});
}

void XmlStreamWriter::writeCData(std::string_view text) {
    writeContent({"<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>"});
}

void XmlStreamWriter::writeComment(std::string_view text) {
    writeContent({"<!--", replaceAll(text, "-->", "--&gt;"), "-->"});
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::optional<std::string_view> data) {
    closeTag();
    startLine();
    write({"<?", target, data ? ' ' + replaceAll(*data, "?>", "?&gt;") : "", "?>"});
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    writeContent({"<!DOCTYPE ", text, ">"});
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    writeContent({text});
}

void XmlStreamWriter::write(std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces)
        m_output += piece;
    m_started = true;
}

void XmlStreamWriter::writeContent(std::initializer_list<std::string_view> pieces) {
    closeTag();
    write(pieces);
}

void XmlStreamWriter::startLine() {
    if (m_formatting && m_started)
        m_output.append("\r\n").append(m_openElements.size(), '\t');
}

void XmlStreamWriter::openTag(std::string_view name, std::string_view ending) {
    closeTag();
    startLine();
    write({"<", name});
    m_pendingTagEnd = ending;
    if (!std::exchange(m_defaultNamespaceDeclared, true) && !m_defaultNamespace.empty())
        writeDefaultNamespace(m_defaultNamespace);
}

void XmlStreamWriter::closeTag() {
    m_output += std::exchange(m_pendingTagEnd, {});
}

std::string XmlStreamWriter::resolveName(std::string_view namespaceUri, std::string_view localName) const {
    if (namespaceUri == m_defaultNamespace)
        return std::string(localName);
    const std::string prefix = getPrefix(namespaceUri);
    if (prefix.empty())
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    return qualifiedName(prefix, localName);
}

} // namespace vexo::util::xml
