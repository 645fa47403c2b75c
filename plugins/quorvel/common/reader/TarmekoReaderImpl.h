#pragma once

#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/IReaderExtension.h"
#include "reader/Interfaces/FeldInfoIterator.h"
#include "reader/Interfaces/ILogger.h"
#include "reader/Interfaces/PruefErgebnis.h"
#include "reader/Interfaces/ReaderStatusObserver.h"
#include "reader/Interfaces/SteuerFallFeldWerte.h"
#include "reader/ReaderSettings.h"
#include "reader/RunResult.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tarmeko_7_43 {

class TaxonomyCache;

/// The reader with all its settings open, for XBRL documents that need not be filings. For one thread at a time;
/// several may share a cache and an archive.
class TarmekoReaderImpl {
public:
    /// The cache must outlive the reader.
    TarmekoReaderImpl(TaxonomyCache& cache, ReaderSettings settings)
        : m_cache(cache), m_settings(std::move(settings)) {}

    /// As `TarmekoReader::read`. The envelope is optional, and so are the two field arguments, without "vytValidation".
    RunResult read(std::string_view payload, FeldInfoIterator* fieldInfos, SteuerFallFeldWerte* fieldValues,
                   PruefErgebnis& results, ILogger* logger, ReaderStatusObserver* observer);

    /// Builds and validates the taxonomy that starts at a schema or linkbase, which the settings must name.
    RunResult readTaxonomy(std::string_view entryDocument, PruefErgebnis& results, ILogger* logger);

    /// Extensions are not owned, and are called in the order in which they were added.
    void addExtension(IReaderExtension& extension) { m_extensions.push_back(&extension); }
    void removeExtension(IReaderExtension& extension) { std::erase(m_extensions, &extension); }

    TaxonomyCache& getTaxonomyCache() const { return m_cache; }
    /// That of the last run.
    const TaxonomyInfo& getTaxonomyInfo() const { return m_taxonomyInfo; }

private:
    TaxonomyCache& m_cache;
    ReaderSettings m_settings;
    std::vector<IReaderExtension*> m_extensions;
    TaxonomyInfo m_taxonomyInfo;
};

} // namespace tarmeko_7_43
