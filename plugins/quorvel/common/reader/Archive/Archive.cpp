/*
 * Keeps documents under their system ids, reads them from a stored archive and writes them back.
 * The read methods all end in load, which unwraps the bytes, verifies the checksum, fills the maps
 * through readEntries and, if asked, compiles the grammar pool. insert is the one place that adds
 * to m_entries, and the namespace index points at the entries held there. Schema counts grow only
 * while reading, and they decide whether a lookup by namespace is refused. toBytes writes the same
 * layout that readEntries takes apart.
 */
#include "reader/Archive/Archive.h"

#include "reader/Archive/GrammarPool.h"
#include "reader/Archive/StoredForm.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StringConverter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

namespace tarmeko_7_43 {
namespace {

constexpr std::size_t checksumSize = 4;
constexpr std::string_view badNumber =
    "Fehler beim Einlesen der archivierten Konfigurationsdaten, ungueltige Zahlangabe";

// Takes the bytes from the low end of the CRC, whatever the machine's byte order: 0x11223344
// becomes 44 33 22 11. Reading and writing both use this, so they agree on the order.
std::string checksumOf(std::string_view payload) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
    std::string bytes;
    for (std::size_t i = 0; i < checksumSize; ++i)
        bytes += static_cast<char>(crc >> 8 * i);
    return bytes;
}

/// The header and the contents of a stored archive.
std::string payloadOf(std::string_view name, std::string stored) {
    std::string plain;
    try {
        plain = fromStoredForm(std::move(stored));
    } catch (const std::runtime_error&) {
        throw runtimeError("Fehler beim Expandieren der Konfigurationsdatei '", name, "'");
    }
    // This must come before the cut below: it also proves that there are at least checksumSize
    // bytes, without which the subtraction would wrap.
    if (!Archive::verifyChecksum(plain))
        throw runtimeError("Abweichende Pruefsumme fuer Konfigurationsdatei '", name, "'");
    plain.resize(plain.size() - checksumSize);
    return plain;
}

std::string nextLine(std::istream& payload) {
    std::string line;
    std::getline(payload, line);
    return line;
}

// The three header lines of one entry, in the order in which readEntries takes them. The reader
// splits at line breaks, so neither text may contain one.
std::string headerOf(const ArchiveEntry& entry) {
    constexpr std::string_view where = "Archive::writeHeader";
    const std::string targetNamespace = toCString(entry.targetNamespace, "targetNamespace", where);
    const std::string systemId = toCString(entry.systemId, "systemId", where);
    return targetNamespace + '\n' + systemId + '\n' + std::to_string(entry.content.size()) + '\n';
}

} // namespace

bool ArchiveEntry::isSchema() const {
    constexpr std::u16string_view suffix = u".xsd";
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
    // The size test comes first, since the subtraction would wrap for an id shorter than the
    // suffix. Only the id is folded, because the suffix is already in lower case, and only A to Z:
    // "A.XSD" matches.
    return systemId.size() >= suffix.size() &&
           std::ranges::equal(systemId.substr(systemId.size() - suffix.size()), suffix, {}, lower);
}

// These three are defined here because the header only declares XMLGrammarPool, and the unique_ptr
// needs the full type to delete it. Moving is sound for m_firstByNamespace, since a moved std::map
// keeps its nodes and so their addresses; a member-wise copy would point into the old archive.
Archive::Archive() = default;
Archive::Archive(Archive&&) noexcept = default;
Archive::~Archive() = default;

void Archive::read(std::string_view name, std::istream& stream, bool buildPool) {
    load(name, readToEnd(stream), buildPool);
}

void Archive::readBuffer(std::string_view bytes, bool buildPool) {
    load("Puffer", std::string(bytes), buildPool);
}

void Archive::readFile(const std::string& path, bool buildPool) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw runtimeError("Datei '", path, "' kann nicht zum Lesen geoeffnet werden (", errnoText(errno), ").");
    read(path, file, buildPool);
}

// Entries are added before the pool is built, so they stay when building throws. Without
// `buildPool`, an earlier pool stays as it was and does not know the new entries. When several
// archives are read in turn, it is enough to ask for the pool with the last one, as it covers all
// entries held by then.
void Archive::load(std::string_view name, std::string stored, bool buildPool) {
    std::istringstream payload(payloadOf(name, std::move(stored)));
    readEntries(payload);
    if (buildPool) {
        m_grammarPool.reset(); // Also when building throws: the old pool lacks the new schemas.
        m_grammarPool = buildGrammarPool(*this);
    }
}

void Archive::readEntries(std::istream& payload) {
    // The contents start only after the last header, so the sizes have to be kept until then. With
    // sizes 3 and 5, the first entry gets bytes 0 to 2 after the headers and the second gets bytes
    // 3 to 7.
    std::vector<std::pair<ArchiveEntry, std::size_t>> announced;
    for (auto left = StringConverter::parseUnsigned(nextLine(payload), badNumber); left > 0; --left) {
        // Braces evaluate their initializers from left to right, so the namespace line is read
        // before the system id line.
        ArchiveEntry entry{.targetNamespace = StringConverter::toWide(nextLine(payload)),
                           .systemId = StringConverter::toWide(nextLine(payload))};
        // Compares with the entries already held, not with those announced in this same archive.
        // It runs before any content is added, so an archive that clashes with an earlier one
        // changes nothing.
        rejectDuplicate(entry.systemId, "");
        announced.emplace_back(std::move(entry), StringConverter::parseSigned(nextLine(payload), badNumber));
    }
    for (auto& [entry, size] : announced) {
        entry.content.readFrom(payload, size);
        // A system id repeated within this archive is dropped here without an error: the first one
        // stays, and the bytes of the second have been consumed, so the next entry still starts at
        // the right place. Only schemas really added are counted. The namespace is taken from the
        // stored entry because the local one has been moved from.
        if (const ArchiveEntry* added = insert(std::move(entry)); added && added->isSchema())
            ++m_schemaCountByNamespace[added->targetNamespace];
    }
}

void Archive::rejectDuplicate(std::u16string_view systemId, std::string_view path) const {
    if (hasSystemId(systemId))
        throw runtimeError("Doppelte System Id (", systemId, ", ", path, ")");
}

const ArchiveEntry* Archive::insert(ArchiveEntry entry) {
    // The key is copied before the entry is moved, as std::move alone moves nothing.
    const auto [place, isNew] = m_entries.try_emplace(std::u16string(entry.systemId), std::move(entry));
    if (!isNew)
        return nullptr;
    const ArchiveEntry& added = place->second;
    // Does nothing when the namespace is known, so the first entry added keeps it. The pointer
    // stays valid because a std::map never relocates its nodes and nothing here erases one.
    m_firstByNamespace.try_emplace(added.targetNamespace, &added);
    return &added;
}

const ArchiveEntry* Archive::findBySystemId(std::u16string_view systemId) const {
    const auto found = m_entries.find(systemId);
    return found == m_entries.end() ? nullptr : &found->second;
}

const FileBuffer& Archive::getBySystemId(std::u16string_view systemId) const {
    if (const ArchiveEntry* entry = findBySystemId(systemId))
        return entry->content;
    throw runtimeError("Unbekannte System Id '", systemId, "'.");
}

const ArchiveEntry* Archive::findByNamespace(std::u16string_view targetNamespace) const {
    // Tested before the lookup, which would otherwise silently give the first of several schemas.
    // With "a.xsd" and "b.xsd" read for one namespace the count is 2 and this throws. One schema
    // and one linkbase count as 1, and the entry added first is the answer.
    if (isSharedNamespace(targetNamespace))
        throw runtimeError("Der für die Anfrage verwendete Namensraum '", targetNamespace,
                           "' identifiziert keine Resource eindeutig.");
    const auto found = m_firstByNamespace.find(targetNamespace);
    return found == m_firstByNamespace.end() ? nullptr : found->second;
}

const FileBuffer& Archive::getByNamespace(std::u16string_view targetNamespace) const {
    if (const ArchiveEntry* entry = findByNamespace(targetNamespace))
        return entry->content;
    throw runtimeError("Unbekannter Target Namespace '", targetNamespace, "'.");
}

// The view refers to the entry's own string, so it is valid only as long as the archive is.
std::optional<std::u16string_view> Archive::getSystemIdForNamespace(std::u16string_view targetNamespace) const {
    if (const ArchiveEntry* entry = findByNamespace(targetNamespace))
        return entry->systemId;
    return std::nullopt;
}

bool Archive::isSharedNamespace(std::u16string_view targetNamespace) const {
    const auto found = m_schemaCountByNamespace.find(targetNamespace);
    return found != m_schemaCountByNamespace.end() && found->second > 1;
}

void Archive::addEntry(std::u16string_view targetNamespace, std::u16string_view systemId, const std::string& path) {
    // Checked before the file is read, and with the path in the message, which the overload below
    // no longer knows.
    rejectDuplicate(systemId, path);
    FileBuffer content;
    content.loadFile(path);
    addEntry(targetNamespace, systemId, std::move(content));
}

// Adds to the entries and the namespace index only. Neither the schema counts nor an existing
// grammar pool take notice of the document.
void Archive::addEntry(std::u16string_view targetNamespace, std::u16string_view systemId, FileBuffer content) {
    rejectDuplicate(systemId, "");
    insert({std::u16string(targetNamespace), std::u16string(systemId), std::move(content)});
}

std::string Archive::toBytes() const {
    std::string plain = std::to_string(m_entries.size()) + '\n';
    // Both loops go through the same map in the same order, which is what matches each size to its
    // bytes. The order by system id also makes the result independent of the order of adding.
    for (const auto& [systemId, entry] : m_entries)
        plain += headerOf(entry);
    for (const auto& [systemId, entry] : m_entries)
        plain += entry.content.view();
    plain += checksumOf(plain);
    return toStoredForm(plain);
}

void Archive::write(const std::string& path) const {
    // Made before the file is opened, since opening truncates it: if this throws, an existing file
    // is left as it was.
    const std::string stored = toBytes();
    std::ofstream file(path, std::ios::binary);
    if (!file)
        throw runtimeError("Datei '", path, "' kann nicht zum Schreiben geoeffnet werden (", errnoText(errno), ").");
    // The flush brings out a write error while it can still be reported; the destructor would
    // swallow it.
    if (!(file << stored).flush())
        throw runtimeError("Datei '", path, "' kann nicht geschrieben werden (", errnoText(errno), ").");
}

bool Archive::verifyChecksum(std::string_view plain) {
    return plain.size() >= checksumSize && plain.ends_with(checksumOf(plain.substr(0, plain.size() - checksumSize)));
}

} // namespace tarmeko_7_43
