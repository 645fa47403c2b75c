/*
 * Gathers schemas and linkbases by file name, checks that they form a complete set and writes them
 * into one archive. Every document passes through `documentOf`, which outlines it, and `add`,
 * which settles clashes of names; the outlines then serve all later checks without another parse.
 * `packAndVerify` goes from cheap to costly: first malformed documents, then missing references,
 * and last a trial read of the finished archive. The map of documents is the only state, and
 * packing does not change it.
 */
#include "tools/packing/Packer.h"

#include "reader/Archive/Archive.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StringConverter.h"
#include "reader/Core/Text/TarmekoException.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace vexo::packing {
namespace {

using namespace tarmeko_7_43;

/// In a fixed order, so that a failure is the same everywhere.
std::set<std::string> xmlFilesBelow(const std::string& folder) {
    // The directory iterator promises no order; the set sorts the paths.
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension();
        // Ignores case, so "A.XSD" is found as well.
        if (entry.is_regular_file() && (boost::iequals(extension, ".xsd") || boost::iequals(extension, ".xml")))
            paths.insert(entry.path());
    }
    return paths;
}

std::string contentOf(const std::string& path) {
    FileBuffer file;
    file.loadFile(path);
    return std::string(file.view());
}

void verifyGrammarPool(std::string_view stored) {
    Archive archive;
    try {
        archive.readBuffer(stored, true);
    } catch (const TarmekoException& failure) {
        // Callers are promised a std::runtime_error, so the reader's own exception is translated.
        throw runtimeError("the grammar pool does not build: ", failure.getSystemId(), " ", failure.getMessage());
    }
    // Reading can also end without an exception and still leave no pool.
    if (!archive.getGrammarPool())
        throw runtimeError("the grammar pool does not build; the lines above name the schema");
}

} // namespace

Packer::Packer() {
    for (const char* folder : {QUORVEL_STANDARD_DIR, QUORVEL_ENVELOPE_DIR}) {
        for (const std::string& path : xmlFilesBelow(folder))
            addFile(path);
    }
    // Marked only once both folders are in. Until then two bundled files of the same name clash
    // like any others.
    for (auto& [name, document] : m_documents)
        document.isBundled = true;
}

void Packer::addTaxonomy(const std::string& folder) {
    for (const std::string& path : xmlFilesBelow(folder)) {
        // A file too broken to show its kind stays in, so that verifying names it.
        Document document = documentOf(path, contentOf(path));
        if (document.outline.kind != Outline::Kind::other || !document.outline.fault.empty())
            add(std::move(document));
    }
}

void Packer::addDocument(const std::string& path, std::string bytes) {
    add(documentOf(path, std::move(bytes)));
}

void Packer::addFile(const std::string& path) {
    addDocument(path, contentOf(path));
}

Packer::Document Packer::documentOf(const std::string& path, std::string bytes) {
    // The outline must be made before the bytes are moved away in the next statement.
    Outline outline = outlineOf(bytes);
    return {path, std::move(bytes), std::move(outline)};
}

void Packer::add(Document document) {
    const std::u16string path = toUtf16(document.path);
    const std::u16string name(getFileName(path));
    toCString(document.outline.targetNamespace, "targetNamespace", document.path); // Fails while the file is known.
    // A bundled a.xsd gives way to an added one. The newcomer is not marked as bundled, so a third
    // a.xsd fails.
    if (const auto taken = m_documents.find(name); taken != m_documents.end() && !taken->second.isBundled)
        throw runtimeError(document.path, " has the same name as ", taken->second.path);
    m_documents.insert_or_assign(name, std::move(document));
}

std::string Packer::pack() const {
    Archive archive;
    // The map is sorted by name, so the order of entries does not depend on the order of adding.
    for (const auto& [name, document] : m_documents)
        archive.addEntry(document.outline.targetNamespace, name, FileBuffer(document.bytes));
    return archive.toBytes();
}

std::string Packer::packAndVerify() const {
    // This must come before the references are checked, because a fault cuts the list of
    // references short.
    for (const auto& [name, document] : m_documents) {
        if (!document.outline.fault.empty())
            throw runtimeError(document.path, ", ", document.outline.fault);
    }
    verifyReferences();
    std::string stored = pack();
    verifyGrammarPool(stored);
    return stored;
}

const Packer::Document* Packer::resolve(const Outline::Reference& reference) const {
    // Only the file name of a location counts: "../x/a.xsd" finds a.xsd in whatever folder it lay.
    // Without a location, the first document by name that has the namespace is taken.
    const auto found = reference.location.empty() && !reference.targetNamespace.empty()
                           ? std::ranges::find(m_documents, reference.targetNamespace,
                                               [](const auto& entry) { return entry.second.outline.targetNamespace; })
                           : m_documents.find(getFileName(reference.location));
    return found == m_documents.end() ? nullptr : &found->second;
}

void Packer::verifyReferences() const {
    // Pointers into the map stay valid, as nothing is added during the walk.
    std::set<const Document*> reached;
    std::vector<const Document*> pending;
    const auto reach = [&](const Document& document) {
        // Each document is queued once, so schemas that import each other do not keep the loop
        // going forever.
        if (reached.insert(&document).second)
            pending.push_back(&document);
    };

    // The walk starts from the schemas alone. A linkbase that none of them leads to may refer to
    // missing documents.
    for (const auto& [name, document] : m_documents) {
        if (document.outline.kind == Outline::Kind::schema)
            reach(document);
    }
    while (!pending.empty()) {
        const Document& document = *pending.back();
        pending.pop_back();
        for (const Outline::Reference& reference : document.outline.references) {
            const Document* target = resolve(reference);
            if (!target)
                throw runtimeError(document.path, " refers to '",
                                   reference.location.empty() ? reference.targetNamespace : reference.location,
                                   "', which is missing");
            reach(*target);
        }
    }
}

} // namespace vexo::packing
