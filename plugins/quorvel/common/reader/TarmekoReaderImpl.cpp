/*
 * Each call makes a fresh ProcessingContext and a temporary ReaderRun over the settings, cache and
 * extensions held here, so findings of one run do not count in the next.
 */
#include "reader/TarmekoReaderImpl.h"

#include "reader/ReaderRun.h"

namespace tarmeko_7_43 {

RunResult TarmekoReaderImpl::read(std::string_view payload, FeldInfoIterator* fieldInfos,
                                  SteuerFallFeldWerte* fieldValues, PruefErgebnis& results, ILogger* logger,
                                  ReaderStatusObserver* observer) {
    ProcessingContext context(logger, results, observer);
    const RunResult result =
        ReaderRun(m_settings, m_cache, m_extensions, context).readPayload(payload, fieldInfos, fieldValues);
    // Taken over whatever the result says, so a run that returns with a failure replaces the
    // earlier info too.
    m_taxonomyInfo = context.getTaxonomyInfo();
    return result;
}

RunResult TarmekoReaderImpl::readTaxonomy(std::string_view entryDocument, PruefErgebnis& results, ILogger* logger) {
    ProcessingContext context(logger, results);
    const RunResult result = ReaderRun(m_settings, m_cache, m_extensions, context).readTaxonomy(entryDocument);
    m_taxonomyInfo = context.getTaxonomyInfo();
    return result;
}

} // namespace tarmeko_7_43
