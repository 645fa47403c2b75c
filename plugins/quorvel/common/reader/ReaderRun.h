#pragma once

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Discovery/Discovery.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/IReaderExtension.h"
#include "reader/Interfaces/FeldInfoIterator.h"
#include "reader/Interfaces/SteuerFallFeldWerte.h"
#include "reader/ReaderSettings.h"
#include "reader/RunResult.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class FactExtractor;

/// The way of one document through the reader: discovery, the reading of its instance, and the validation passes.
///
/// The run goes on after a finding wherever it can. The reader's own exceptions and those of the XML parser become a
/// finding and stop it; any other passes through.
class ReaderRun {
public:
    /// Sets the fresh context up as the settings ask. All arguments must outlive the run.
    ReaderRun(const ReaderSettings& settings, TaxonomyCache& cache, std::span<IReaderExtension* const> extensions,
              ProcessingContext& context);
    ReaderRun(const ReaderRun&) = delete;
    ReaderRun& operator=(const ReaderRun&) = delete;

    /// A run makes one of these two calls, once.
    RunResult readPayload(std::string_view payload, FeldInfoIterator* fieldInfos, SteuerFallFeldWerte* fieldValues);
    RunResult readTaxonomy(std::string_view entryDocument);

private:
    void applyOptions();
    void loadArchives();
    void configureDiscovery();

    RunResult guarded(const std::function<RunResult()>& steps);
    RunResult refusePayload();
    void announceDiscovered();
    void processPayload(const DOMDocument& document, FeldInfoIterator* fieldInfos, SteuerFallFeldWerte* fieldValues);
    /// Without an extractor the instances are plain XBRL, not filings.
    void processInstances(std::span<const std::shared_ptr<Instance>> instances, const FactExtractor* extractor);
    void processFiling(Instance& instance, const FactExtractor& extractor);
    RunResult wentThrough() const;

    void reportProgress(ProgressStep step);
    void dumpDocument(const std::string& fileName, const DOMDocument& document);

    const ReaderSettings& m_settings;
    std::span<IReaderExtension* const> m_extensions;
    ProcessingContext& m_context;
    ResultHandler m_resultHandler;
    Discovery m_discovery;
    bool m_taxonomyValid = true;
};

} // namespace tarmeko_7_43
