#pragma once

#include "tools/packing/Outline.h"

#include <map>
#include <string>
#include <string_view>

namespace vexo::packing {

/// Collects the documents of a configuration archive, each under its file name, and finds their target namespaces.
/// A failure is a std::runtime_error that names the file.
class Packer {
public:
    /// Starts with the bundled documents: the standards' schemas and the envelope's. One that is added later under the
    /// same file name takes the bundled one's place; any other two of one name are a failure.
    Packer();

    /// Adds every schema and linkbase at or below the folder.
    void addTaxonomy(const std::string& folder);
    /// Adds a document of any kind, even a malformed one.
    void addDocument(const std::string& path, std::string bytes);
    void addFile(const std::string& path);

    /// The bytes of the archive, whether or not the reader can use what it holds.
    std::string pack() const;

    /// The same, but fails when a document is malformed, when one that discovery would follow from any of the schemas
    /// is missing, or when the grammar pool does not build.
    std::string packAndVerify() const;

private:
    struct Document {
        std::string path;
        std::string bytes;
        Outline outline;
        bool isBundled = false;
    };

    static Document documentOf(const std::string& path, std::string bytes);
    void add(Document document);
    const Document* resolve(const Outline::Reference& reference) const;
    void verifyReferences() const;

    std::map<std::u16string, Document, std::less<>> m_documents;
};

} // namespace vexo::packing
