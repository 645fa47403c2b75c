#pragma once

#include "reader/Interfaces/FeldInfoIterator.h"
#include "reader/Interfaces/ILogger.h"
#include "reader/Interfaces/PruefErgebnis.h"
#include "reader/Interfaces/ReaderStatusObserver.h"
#include "reader/Interfaces/SteuerFallFeldWerte.h"
#include "reader/RunResult.h"

#include <memory>
#include <string_view>

namespace tarmeko_7_43 {

class Archive;
class TaxonomyCache;

/// Reads and checks filings. One reader serves a whole process: it compiles the schemas once, and builds each taxonomy
/// for the first filing that names it. Safe to call from any thread.
class TarmekoReader {
public:
    /// Unpacks a stored configuration archive; no bytes stand for an empty one. Throws `std::runtime_error` if it is
    /// damaged, and `TarmekoException` if one of its schemas is malformed or missing.
    explicit TarmekoReader(std::string_view storedArchive);
    ~TarmekoReader();

    static constexpr int getMajorVersion() { return 7; }
    static constexpr int getMinorVersion() { return 43; }

    /// Checks one payload, an envelope with its XBRL instance. While it runs, on the caller's thread, the findings go
    /// to `results`, and the values of the fields that `fieldInfos` lists go to `fieldValues`.
    ///
    /// Logger and observer may be null. A fault of the payload is a finding, with a few exceptions that are thrown as
    /// `std::runtime_error`; so is the lack of either field argument. What a callback throws passes through.
    RunResult read(std::string_view payload, FeldInfoIterator* fieldInfos, SteuerFallFeldWerte* fieldValues,
                   PruefErgebnis& results, ILogger* logger, ReaderStatusObserver* observer) const;

private:
    std::unique_ptr<Archive> m_archive;
    std::unique_ptr<TaxonomyCache> m_taxonomyCache;
};

} // namespace tarmeko_7_43
