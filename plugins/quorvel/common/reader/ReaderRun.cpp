/*
 * Takes one document from its settings to a RunResult. The constructor prepares the context and
 * the discovery; then readPayload() or readTaxonomy() runs its steps inside guarded(), which turns
 * known exceptions into findings. A payload is discovered, its instances are read, and each is
 * validated, checked as a filing if an extractor is there, shown to the extensions and finally
 * searched for field values. The steps share the context, which holds the taxonomy, the current
 * filing and the error count that decides the result.
 */
#include "reader/ReaderRun.h"

#include "reader/CheckSchemaRef4Tarmeko.h"
#include "reader/Core/Extraction/FactExtractor.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Filing/VytReferences.h"
#include "reader/Core/Instance/InstanceReader.h"
#include "reader/Core/Instance/VytFactCatalog.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/ValidationPasses.h"

namespace tarmeko_7_43 {

ReaderRun::ReaderRun(const ReaderSettings& settings, TaxonomyCache& cache,
                     std::span<IReaderExtension* const> extensions, ProcessingContext& context)
    : m_settings(settings), m_extensions(extensions), m_context(context),
      m_discovery(cache, settings.archive ? settings.archive->getGrammarPool() : nullptr) {
    applyOptions();
    loadArchives();
    configureDiscovery();
}

void ReaderRun::applyOptions() {
    // Without a value of its own, validateOnly takes that of filingMode, so the default settings
    // turn it on.
    m_context.setOption(Option::validateOnly, m_settings.validateOnly.value_or(m_settings.filingMode));
    m_context.setOption(Option::vytValidation, m_settings.vytValidation);
    m_context.setOption(Option::dimensionalValidation, m_settings.dimensionalValidation);
    m_context.setOption(Option::withLabels, m_settings.withLabels);
}

void ReaderRun::loadArchives() {
    m_context.setArchive(m_settings.archive);
    // A shared archive takes precedence: paths and buffers are then left unread, even if they are
    // given.
    if (m_settings.archive)
        return;
    for (const std::string& path : m_settings.archivePaths)
        m_context.getOwnArchive().readFile(path, /*buildPool=*/true);
    for (const std::string_view bytes : m_settings.archiveBuffers)
        m_context.getOwnArchive().readBuffer(bytes, /*buildPool=*/true);
}

void ReaderRun::configureDiscovery() {
    m_discovery.setStrict(m_settings.filingMode);
    if (!m_settings.entrySystemId.empty())
        m_discovery.getParser().setDocumentLabel(m_settings.entrySystemId);
    if (m_settings.vytValidation)
        m_context.addAdditionalCheck(beforeXmlValidation, std::make_unique<CheckSchemaRef4Tarmeko>());

    // Runs on a taxonomy before it is published, so that the index and the extractor's data are in
    // place when others get to see it. The callback holds this, so the run must stay where it is,
    // and m_taxonomyValid keeps its initial true if the callback is not called.
    m_discovery.beforePublishing([this](Taxonomy& taxonomy, ProcessingContext& context) {
        m_taxonomyValid = validateTaxonomy(taxonomy, context);
        if (const TaxonomyInfo& info = context.getTaxonomyInfo(); !info.isDefault()) {
            taxonomy.getAnnex().emplace<TaxonomyIndex>(taxonomy, info);
            FactExtractor::attachTo(taxonomy, info);
        }
    });
}

RunResult ReaderRun::readPayload(std::string_view payload, FeldInfoIterator* fieldInfos,
                                 SteuerFallFeldWerte* fieldValues) {
    return guarded([&] {
        const DocumentPtr document = m_discovery.discoverInstance(payload, m_resultHandler, m_context);
        // No document means that discovery refused the payload; refusePayload() finds out whether
        // several instances were the cause.
        if (!document)
            return refusePayload();
        dumpDocument("pre.xml", *document);
        announceDiscovered();
        processPayload(*document, fieldInfos, fieldValues);
        dumpDocument("post.xml", *document);
        return wentThrough();
    });
}

RunResult ReaderRun::readTaxonomy(std::string_view entryDocument) {
    return guarded([&] {
        m_discovery.discoverTaxonomy(m_settings.entrySystemId, entryDocument, m_context);
        // The extensions see the taxonomy even when its validation failed; only afterwards does
        // such a run stop.
        for (IReaderExtension* extension : m_extensions)
            extension->checkTaxonomy(*m_context.getTaxonomy(), m_context.getTaxonomyInfo());
        if (!m_taxonomyValid)
            return RunResult::stopped;
        announceDiscovered();
        return wentThrough();
    });
}

// Each exception caught here ends the run as stopped, whatever was reported before. Others, such
// as the std::runtime_error for a missing field argument, pass through to the caller.
RunResult ReaderRun::guarded(const std::function<RunResult()>& steps) {
    try {
        m_context.logInfo("Starte Discovery.");
        return steps();
    } catch (const xercesc::XMLException& failure) {
        report<FehlerXmlParse>(failure, m_context);
    } catch (const AbortException&) {
        // The reason has been reported.
    } catch (const UnsupportedResourceException& failure) {
        report<FehlerNichtUnterstuetzteRessource>(failure, m_context);
    } catch (const TarmekoException& failure) {
        report<FehlerXmlParse>(failure, m_context);
    }
    return RunResult::stopped;
}

RunResult ReaderRun::refusePayload() {
    m_context.logInfo("Verarbeitung wird nach Discovery abgebrochen, da Fehler aufgetreten sind.");
    // With no instance or a single one, the refusal has another cause. Three instances, say, give
    // severalInstances, so that the caller can tell collected data from a faulty payload.
    if (m_context.getInstanceCount() <= 1)
        return RunResult::stopped;
    m_context.logInfo("Sammeldaten wurden festgestellt. Anzahl Instanzen ist: ", m_context.getInstanceCount());
    return RunResult::severalInstances;
}

void ReaderRun::announceDiscovered() {
    m_context.logInfo("Discovery erfolgreich abgeschlossen.");
    // A taxonomy that was not built in this run brings no such step, so observers must not wait
    // for it.
    if (m_discovery.hasNewTaxonomy())
        reportProgress(ProgressStep::taxonomyValidated);
}

void ReaderRun::processPayload(const DOMDocument& document, FeldInfoIterator* fieldInfos,
                               SteuerFallFeldWerte* fieldValues) {
    m_context.logInfo("Starte Instanz-Erzeugung.");
    InstanceReader instanceReader;
    const std::vector<std::shared_ptr<Instance>> instances = instanceReader.read(document, m_context);
    m_context.logInfo("Instanz-Erzeugung abgeschlossen.");
    reportProgress(ProgressStep::instanceRead);

    // Plain XBRL needs no extractor, so both field arguments may be null on this path. They are
    // checked only below, after the instances have been read.
    if (!m_context.isOptionSet(Option::vytValidation))
        return processInstances(instances, nullptr);
    if (!fieldInfos)
        throw runtimeError("FeldInfoIterator nicht verfügbar.");
    if (!fieldValues)
        throw runtimeError("SteuerFallFeldWerte nicht verfügbar.");
    const FactExtractor extractor = FactExtractor::prepare(*fieldInfos, *fieldValues, m_context);
    // The envelope's values belong to no single instance, so they are handed over once, ahead of
    // the facts.
    extractor.passThroughFieldValues(instanceReader.getEnvelopeValues());
    processInstances(instances, &extractor);
}

// The order within a round matters: processFiling() sets the context up for this instance before
// the extensions look at it, and the facts are extracted last. An instance with findings still
// goes through the whole round.
void ReaderRun::processInstances(std::span<const std::shared_ptr<Instance>> instances, const FactExtractor* extractor) {
    for (const std::shared_ptr<Instance>& instance : instances) {
        validateInstance(*instance, m_context);
        reportProgress(ProgressStep::instanceValidated);
        if (extractor)
            processFiling(*instance, *extractor);
        for (IReaderExtension* extension : m_extensions)
            extension->checkInstance(*instance, m_context.getTaxonomy(), m_context.getTaxonomyInfo());
        if (extractor) {
            extractor->extractFacts();
            reportProgress(ProgressStep::valuesHandedBack);
        }
    }
    // The references were made from the last filing and are not to stay in the context beyond the
    // loop.
    m_context.setReferences(nullptr);
}

void ReaderRun::processFiling(Instance& instance, const FactExtractor& extractor) {
    // The handlers depend on the taxonomy's version and have to be registered before
    // validateFiling() makes use of the result handler.
    m_resultHandler.registerVersionDependentHandlers(m_context.getTaxonomyInfo().getVersion());
    const auto filing = std::make_shared<Tarmeko>(instance, m_resultHandler, m_context);
    // Shared with the context because the work on this instance, up to extractFacts(), goes on
    // after this method has returned.
    m_context.setInstance(filing);
    const auto relevantContexts = std::views::values(filing->getContexts().getRelevantContextsById());
    // Only the contexts that the filing counts as relevant enter the catalog, copied out of the
    // view into a container.
    m_context.getFactCatalog().setContexts({relevantContexts.begin(), relevantContexts.end()});
    m_context.setReferences(std::make_shared<VytReferences>(*filing));

    validateFiling(*filing, extractor, m_settings.filingMode, m_resultHandler, m_context);
    reportProgress(ProgressStep::filingValidated);
}

RunResult ReaderRun::wentThrough() const {
    // The validation passes report to the context and let the run go on, so its count is what
    // tells a clean run from one with findings.
    return m_context.getErrorCount() == 0 ? RunResult::clean : RunResult::findings;
}

void ReaderRun::reportProgress(ProgressStep step) {
    m_context.reportProgress(step, m_discovery.hasNewTaxonomy());
}

void ReaderRun::dumpDocument(const std::string& fileName, const DOMDocument& document) {
    if (!m_settings.debugDumps)
        return;
    serializeToFile(document, fileName);
    // The parse is given the run's own context. Both dumps come before wentThrough(), so errors
    // counted here affect the result.
    m_discovery.getParser().parse(fileName, m_context); // Reports what is invalid in the dump.
}

} // namespace tarmeko_7_43
