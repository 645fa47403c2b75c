#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes one XML document forward-only into a text. It closes tags, escapes and looks up prefixes, but neither
/// transcodes nor checks names. An attribute without an open tag, an end tag without an open element and a namespace
/// that is neither the default nor has a prefix throw XmlStreamWriterException.
class XmlStreamWriter {
public:
    /// Appends to `output`, which must outlive the writer. `encoding` is only named in the declaration. `formatting`
    /// puts elements on lines of their own, with CR LF and one tab for each level.
    XmlStreamWriter(std::string& output, std::string encoding, bool formatting);

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);
    /// Closes all open elements.
    void writeEndDocument();

    void writeStartElement(std::string_view name);
    void writeStartElement(std::string_view namespaceUri, std::string_view localName);
    void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view namespaceUri);
    void writeEndElement();

    /// An empty element takes attributes, and no end tag.
    void writeEmptyElement(std::string_view name);
    void writeEmptyElement(std::string_view namespaceUri, std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view namespaceUri, std::string_view localName);

    /// An empty text gives an empty element.
    void writeTextElement(std::string_view name, std::string_view text);
    void writeTextElement(std::string_view namespaceUri, std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view namespaceUri, std::string_view localName,
                        std::string_view value);

    /// These write the declaration and register nothing.
    void writeNamespace(std::string_view prefix, std::string_view namespaceUri);
    void writeDefaultNamespace(std::string_view namespaceUri);

    /// Registers the prefix and writes nothing.
    void setPrefix(std::string_view prefix, std::string_view namespaceUri);
    /// Empty when none is registered.
    std::string getPrefix(std::string_view namespaceUri) const;

    /// The first element of the document declares the default namespace, if one is set by then.
    void setDefaultNamespace(std::string_view namespaceUri) { m_defaultNamespace = namespaceUri; }
    /// False makes the next element declare it again; true suppresses the declaration.
    void setDefaultNamespaceDeclared(bool declared) { m_defaultNamespaceDeclared = declared; }

    void writeCharacters(std::string_view text);
    void writeCharacters(const char* data, std::size_t length) { writeCharacters({data, length}); }
    void writeCData(std::string_view text);
    void writeComment(std::string_view text);
    void writeProcessingInstruction(std::string_view target, std::optional<std::string_view> data = {});
    void writeDTD(std::string_view text);
    /// Without escaping.
    void writeRaw(std::string_view text);
    void writeRaw(const char* data, std::size_t length) { writeRaw({data, length}); }

private:
    void write(std::initializer_list<std::string_view> pieces);
    void writeContent(std::initializer_list<std::string_view> pieces);
    void startLine();
    void openTag(std::string_view name, std::string_view ending);
    void closeTag();
    std::string resolveName(std::string_view namespaceUri, std::string_view localName) const;

    std::string& m_output;
    std::string m_encoding;
    bool m_formatting;
    std::vector<std::string> m_openElements;
    std::map<std::string, std::string, std::less<>> m_prefixByUri;
    std::string m_defaultNamespace;
    bool m_defaultNamespaceDeclared = false;
    std::string_view m_pendingTagEnd; ///< ">" or "/>" while a tag takes attributes.
    bool m_started = false;
    bool m_hasChildElements = false; ///< Of the innermost open element; its end tag then starts a line.
};

} // namespace vexo::util::xml
