#include "reader/Core/Parser/NameTables.h"

#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/internal/IGXMLScanner.hpp>

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

using xercesc::DOMDocumentImpl;
using xercesc::DOMStringPoolEntry;
using xercesc::IGXMLScanner;
using Table = UndeclaredElements::Table;

/// Small enough that a bucket of the scanner's table stays short even when all its names are one.
constexpr XMLSize_t fullTable = 256;

/// A document's table is counted once it may hold this many names a bucket, and when it holds more names than buckets
/// it grows to this many buckets a name.
constexpr std::size_t namesPerBucket = 4;

Table*& undeclaredTable(IGXMLScanner& scanner);
XMLSize_t entryCount(const Table& table);
DOMStringPoolEntry**& nameBuckets(DOMDocumentImpl& document);
XMLSize_t& nameBucketCount(DOMDocumentImpl& document);

// An explicit instantiation is the one place where the language lets us name private members.
template <auto scannerTable, auto idCounter>
struct ScannerAccess {
    friend Table*& undeclaredTable(IGXMLScanner& scanner) { return scanner.*scannerTable; }
    friend XMLSize_t entryCount(const Table& table) { return table.*idCounter; }
};

template <auto buckets, auto bucketCount>
struct DocumentAccess {
    friend DOMStringPoolEntry**& nameBuckets(DOMDocumentImpl& document) { return document.*buckets; }
    friend XMLSize_t& nameBucketCount(DOMDocumentImpl& document) { return document.*bucketCount; }
};

template struct ScannerAccess<&IGXMLScanner::fSchemaElemNonDeclPool, &Table::fIdCounter>;
template struct DocumentAccess<&DOMDocumentImpl::fNameTable, &DOMDocumentImpl::fNameTableSize>;

template <typename Visit>
void forEachName(DOMStringPoolEntry* const* buckets, XMLSize_t bucketCount, Visit visit) {
    for (XMLSize_t bucket = 0; bucket < bucketCount; ++bucket) {
        for (DOMStringPoolEntry* entry = buckets[bucket]; entry;) {
            DOMStringPoolEntry* const next = entry->fNext; // The visit may relink it.
            visit(*entry);
            entry = next;
        }
    }
}

} // namespace

UndeclaredElements::UndeclaredElements() = default;
UndeclaredElements::~UndeclaredElements() = default;

void UndeclaredElements::keepShort(xercesc::XMLScanner& scanner) {
    Table*& table = undeclaredTable(static_cast<IGXMLScanner&>(scanner)); // We never choose another scanner.
    if (entryCount(*table) < fullTable)
        return;
    xercesc::MemoryManager* const memory = table->getMemoryManager();
    std::unique_ptr<Table> fresh(new (memory) Table(table->getHashModulus(), true, fullTable, memory));
    m_full.emplace_back(table);
    table = fresh.release();
}

void UndeclaredElements::release() {
    m_full.clear();
}

void DocumentNames::keepShort(xercesc::DOMDocument& document, std::size_t count) {
    auto& arena = static_cast<DOMDocumentImpl&>(document);
    XMLSize_t& bucketCount = nameBucketCount(arena);
    // Counting walks the whole table, so it waits until the table may be full.
    m_possible += count;
    if (m_possible <= namesPerBucket * bucketCount)
        return;

    std::size_t names = 0;
    forEachName(nameBuckets(arena), bucketCount, [&](const DOMStringPoolEntry&) { ++names; });
    m_possible = names;
    if (names <= bucketCount)
        return;

    // Xerces hashes a name in one of two ways, depending on the caller. A name entered the other way may be entered
    // once more, later, which costs a few bytes.
    const XMLSize_t grownCount = namesPerBucket * names + 1;
    auto** const grown = static_cast<DOMStringPoolEntry**>(arena.allocate(grownCount * sizeof(DOMStringPoolEntry*)));
    std::fill_n(grown, grownCount, nullptr);
    forEachName(nameBuckets(arena), bucketCount, [&](DOMStringPoolEntry& entry) {
        DOMStringPoolEntry*& head = grown[xercesc::XMLString::hash(entry.fString, grownCount)];
        entry.fNext = head;
        head = &entry;
    });
    nameBuckets(arena) = grown; // The old buckets stay in the document's arena.
    bucketCount = grownCount;
}

} // namespace tarmeko_7_43
