#pragma once

#include "reader/Archive/FileBuffer.h"
#include "xerces/XercesGuard.h"

#include <xercesc/util/XercesDefs.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace XERCES_CPP_NAMESPACE {
class XMLGrammarPool;
}

namespace tarmeko_7_43 {

struct ArchiveEntry {
    std::u16string targetNamespace;
    std::u16string systemId;
    FileBuffer content;

    /// Whether the system id ends with ".xsd", in either case.
    bool isSchema() const;
};

/// The documents that the reader may load, each under its file name, and their schemas compiled into one grammar pool.
/// Once it has been read, any number of threads may use it through const. Failures are std::runtime_error.
///
/// The plain content is a line with the number of entries; three lines for each (target namespace, system id, size);
/// their bytes back to back; and the CRC-32 of all that, low byte first. StoredForm.h wraps it.
class Archive {
public:
    using Entries = std::map<std::u16string, ArchiveEntry, std::less<>>;

    Archive();
    Archive(Archive&&) noexcept;
    ~Archive();

    /// Adds the entries of a stored archive; `name` is for messages. With `buildPool`, compiles all schemas held so far
    /// into a new grammar pool, which lets the TarmekoException of a malformed or missing schema through.
    void read(std::string_view name, std::istream& stream, bool buildPool);
    void readBuffer(std::string_view bytes, bool buildPool);
    void readFile(const std::string& path, bool buildPool);

    /// A find gives null where a get throws.
    const ArchiveEntry* findBySystemId(std::u16string_view systemId) const;
    bool hasSystemId(std::u16string_view systemId) const { return findBySystemId(systemId) != nullptr; }
    const FileBuffer& getBySystemId(std::u16string_view systemId) const;

    /// The first entry with the namespace. All four throw when several schemas that were read share it.
    const ArchiveEntry* findByNamespace(std::u16string_view targetNamespace) const;
    bool hasNamespace(std::u16string_view targetNamespace) const { return findByNamespace(targetNamespace) != nullptr; }
    const FileBuffer& getByNamespace(std::u16string_view targetNamespace) const;
    std::optional<std::u16string_view> getSystemIdForNamespace(std::u16string_view targetNamespace) const;

    /// Whether several schemas that were read have this target namespace.
    bool isSharedNamespace(std::u16string_view targetNamespace) const;

    /// By system id.
    const Entries& getEntries() const { return m_entries; }

    /// Locked, and safe to share between parsers. Null unless it was asked for and every schema was sound.
    xercesc::XMLGrammarPool* getGrammarPool() const { return m_grammarPool.get(); }

    /// Adds a document for writing, from a file or from memory. Throws when the system id is taken.
    void addEntry(std::u16string_view targetNamespace, std::u16string_view systemId, const std::string& path);
    void addEntry(std::u16string_view targetNamespace, std::u16string_view systemId, FileBuffer content);

    /// The stored form, which is the same for the same entries.
    std::string toBytes() const;
    void write(const std::string& path) const;

    /// Whether plain content ends with its own checksum.
    static bool verifyChecksum(std::string_view plain);

private:
    void load(std::string_view name, std::string stored, bool buildPool);
    void readEntries(std::istream& payload);
    void rejectDuplicate(std::u16string_view systemId, std::string_view path) const;
    /// Null when the system id is taken.
    const ArchiveEntry* insert(ArchiveEntry entry);

    vexo::XercesGuard m_xerces;
    Entries m_entries;
    std::map<std::u16string, const ArchiveEntry*, std::less<>> m_firstByNamespace;
    std::map<std::u16string, std::size_t, std::less<>> m_schemaCountByNamespace;
    std::unique_ptr<xercesc::XMLGrammarPool> m_grammarPool;
};

} // namespace tarmeko_7_43
