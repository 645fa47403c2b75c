/*
 * Keeps one archive and one taxonomy cache for the reader's lifetime, and lends them to a new
 * TarmekoReaderImpl for each payload.
 */
#include "reader/TarmekoReader.h"

#include "reader/Archive/Archive.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/TarmekoReaderImpl.h"

namespace tarmeko_7_43 {

TarmekoReader::TarmekoReader(std::string_view storedArchive)
    : m_archive(std::make_unique<Archive>()),
      m_taxonomyCache(std::make_unique<TaxonomyCache>(/*rejectDuplicateConcepts=*/true)) {
    if (!storedArchive.empty())
        m_archive->readBuffer(storedArchive, /*buildPool=*/true);
}

// Defined here because unique_ptr needs the complete Archive and TaxonomyCache to delete them, and
// the header only declares both.
TarmekoReader::~TarmekoReader() = default;

RunResult TarmekoReader::read(std::string_view payload, FeldInfoIterator* fieldInfos, SteuerFallFeldWerte* fieldValues,
                              PruefErgebnis& results, ILogger* logger, ReaderStatusObserver* observer) const {
    // Settings other than the archive keep their defaults, which are those for a filing.
    return TarmekoReaderImpl(*m_taxonomyCache, {.archive = m_archive.get()})
        .read(payload, fieldInfos, fieldValues, results, logger, observer);
}

} // namespace tarmeko_7_43
