#pragma once

#include "reader/Archive/Archive.h"
#include "reader/Core/Context/ErrorTextBuilder.h"
#include "reader/Core/Context/Hooks.h"
#include "reader/Core/Context/LoggerWrapper.h"
#include "reader/Core/Context/Progress.h"
#include "reader/Core/Context/PruefErgebnisWrapper.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/Transcoder.h"
#include "reader/Core/Xml/XercesErrorHandler.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

// The context stands below the models whose objects it keeps for the run. It holds them by shared_ptr, which can
// destroy what is only declared here; an operation that needs more than the declaration is defined beside its type.
class Link;
class Linkbase;
class ObjectCache;
class Tarmeko;
class Taxonomy;
class TaxonomyInfo;
class VytFactCatalog;
class VytReferences;

enum class Option {
    validateOnly,          ///< Skip the linkbases that no check reads.
    vytValidation,         ///< Check the instance as a filing, and hand back its values.
    dimensionalValidation, ///< Build and check what XBRL Dimensions defines.
    withLabels,            ///< Give each concept its German label.
};

/// The state of one run of the reader, and the one door through which its findings leave. For one thread.
class ProcessingContext final : public IParseContext {
public:
    /// What is known about a document while it is being read.
    struct DocumentFrame {
        std::string documentUri;
        Linkbase* currentLinkbase = nullptr;
        Link* currentLink = nullptr;
        std::u16string targetNamespace;
        /// For a linkbase, the role of the linkbaseRef that led to it.
        std::u16string frameText;
        /// The element that referred to the document, if any.
        const DOMElement* currentElement = nullptr;
    };

    /// Logger and observer may be null. All three must outlive the context.
    ProcessingContext(ILogger* logger, PruefErgebnis& results, ReaderStatusObserver* observer = nullptr);
    ProcessingContext(const ProcessingContext&) = delete;
    ProcessingContext& operator=(const ProcessingContext&) = delete;
    ~ProcessingContext();

    /// Forgets what an earlier discovery and its instance left behind.
    void reset();

    // Options

    /// The first value given for an option stays.
    void setOption(Option option, bool value);
    /// False for an option that was never given.
    bool isOptionSet(Option option) const { return m_options[static_cast<std::size_t>(option)].value_or(false); }

    // Findings. After setAfterTransfer(), every text from a builder says so. `detail` is the key of the check.

    /// Throws std::runtime_error for a node without a position.
    void reportError(std::string_view code, std::u16string_view field, const ErrorTextBuilder& text,
                     std::string_view detail, const DOMNode& node);
    void reportErrorWithoutNode(std::string_view code, std::u16string_view field, const ErrorTextBuilder& text,
                                std::string_view detail);
    void reportErrorWithoutField(std::string_view code, const ErrorTextBuilder& text, std::string_view detail);
    void reportErrorAt(std::string_view code, const ErrorTextBuilder& text, const std::string& systemId,
                       std::uint64_t line, std::uint64_t column);
    void reportSaxError(std::string_view code, const xercesc::SAXParseException& exception) override;

    /// How many findings the run has reported so far.
    std::uint64_t getErrorCount() const { return m_results.getErrorCount(); }

    // Log and progress

    ILogger& getLogger() override { return m_logger; }

    /// Write the parts as one line, as LogRecord does, if the level is on. Pass a costly part as a lambda:
    /// `logDebug("Verarbeite ", name, [&] { return getLocationText(element); })`.
    void logTrace(const auto&... parts) {
        if (m_logger.isTraceEnabled())
            m_logger.trace(logText(parts...));
    }
    void logDebug(const auto&... parts) {
        if (m_logger.isDebugEnabled())
            m_logger.debug(logText(parts...));
    }
    void logInfo(const auto&... parts) {
        if (m_logger.isInfoEnabled())
            m_logger.info(logText(parts...));
    }
    void logWarn(const auto&... parts) {
        if (m_logger.isWarnEnabled())
            m_logger.warn(logText(parts...));
    }
    void logError(const auto&... parts) {
        if (m_logger.isErrorEnabled())
            m_logger.error(logText(parts...));
    }

    void reportProgress(ProgressStep step, bool taxonomyBuilt);

    /// For UTF-8.
    const Transcoder& getTranscoder() const { return m_transcoder; }
    static std::string transcode(std::u16string_view text) { return toUtf8(text); }

    // Archive

    /// Makes the run read from this archive, which must outlive it, in place of its own. Null undoes that.
    void setArchive(const Archive* archive) { m_sharedArchive = archive; }
    const Archive& getArchive() const { return m_sharedArchive ? *m_sharedArchive : m_ownArchive; }
    Archive& getOwnArchive() { return m_ownArchive; }

    // The documents being read, innermost last. All but pushFrame() and getFrameCount() need a frame.

    /// The reference stays good until the frame is popped.
    DocumentFrame& pushFrame() { return m_frames.emplace_back(); }
    void popFrame() { m_frames.pop_back(); }
    std::size_t getFrameCount() const { return m_frames.size(); }
    DocumentFrame& getCurrentFrame() { return m_frames.back(); }

    /// Null changes nothing.
    void setCurrentFrameText(const XMLCh* text);
    const std::u16string& getCurrentFrameText() const { return m_frames.back().frameText; }
    void setCurrentElement(const DOMElement* element) { m_frames.back().currentElement = element; }
    const DOMElement* getCurrentElement() const { return m_frames.back().currentElement; }
    void setCurrentTargetNamespace(std::u16string_view uri) { m_frames.back().targetNamespace = uri; }
    const std::u16string& getCurrentTargetNamespace() const { return m_frames.back().targetNamespace; }

    // Custom links and arcs

    /// Register an element declaration of the current schema under its name. The first of a name stays.
    void registerLinkDefinition(const DOMElement& declaration);
    void registerArcDefinition(const DOMElement& declaration);
    /// Null for a name that was not registered.
    const DOMElement* getLinkDefinition(const QualifiedName& name) const;
    const DOMElement* getArcDefinition(const QualifiedName& name) const;

    // Hooks

    void addPostProcessor(std::unique_ptr<IPostProcessor> postProcessor);
    /// Runs them in the order in which they were added, and then drops them.
    void runPostProcessors();

    void addAdditionalCheck(const AdditionalCheckEntryPoint& entryPoint, std::unique_ptr<IAdditionalCheck> check);
    /// Runs every check of the entry point, also after one has failed, and says whether all passed.
    bool runAdditionalChecks(const AdditionalCheckEntryPoint& entryPoint);

    // Taxonomy

    /// Notes a reference from the instance to its taxonomy. The host of an absolute URI is put in lower case, and so
    /// is all of any other reference.
    void addSchemaRef(std::u16string_view href);
    const std::vector<std::u16string>& getSchemaRefs() const { return m_schemaRefs; }

    /// Makes this the run's taxonomy, and the one that it may change.
    void beginTaxonomy(std::shared_ptr<Taxonomy> taxonomy);
    /// Makes this finished taxonomy, or none, the run's. It is then creating none.
    void useTaxonomy(std::shared_ptr<const Taxonomy> taxonomy);
    /// Ends the changes to the new taxonomy, which stays the run's.
    std::shared_ptr<const Taxonomy> finishTaxonomy() { return std::move(m_newTaxonomy); }

    /// The run's taxonomy, finished or not; null until one is selected.
    const Taxonomy* getTaxonomy() const { return m_taxonomy.get(); }
    /// The same while this run is building it, and else null.
    Taxonomy* getNewTaxonomy() { return m_newTaxonomy.get(); }
    bool isCreatingTaxonomy() const { return m_newTaxonomy != nullptr; }

    /// What the filing rules know about the run's taxonomy; the default instance until one is set. The info is
    /// forgotten with the taxonomy, and must live as long as that.
    const TaxonomyInfo& getTaxonomyInfo() const;
    void setTaxonomyInfo(const TaxonomyInfo* info) { m_taxonomyInfo = info; }

    // Instance

    /// Counts a payload block that holds an instance.
    void countInstance() { ++m_instanceCount; }
    std::uint64_t getInstanceCount() const { return m_instanceCount; }

    /// The objects and ids of the instance document. Whoever reads an instance sets the cache first.
    void setInstanceObjectCache(std::shared_ptr<ObjectCache> cache) { m_instanceObjects = std::move(cache); }
    ObjectCache& getInstanceObjectCache() { return *m_instanceObjects; }

    void setInstance(std::shared_ptr<Tarmeko> filing) { m_filing = std::move(filing); }
    Tarmeko* getInstance() const { return m_filing.get(); }
    void setReferences(std::shared_ptr<VytReferences> references) { m_references = std::move(references); }
    VytReferences* getReferences() const { return m_references.get(); }

    /// The run's one catalogue. It is empty until the filing names its contexts.
    VytFactCatalog& getFactCatalog();
    void invalidateFactCatalog();

    /// Notes that the transfer to the tax balance sheet has been carried out, which invalidates the fact catalogue.
    void setAfterTransfer();
    bool isAfterTransfer() const { return m_afterTransfer; }

private:
    using Definitions = std::unordered_map<QualifiedName, const DOMElement*>;
    static constexpr std::size_t optionCount = static_cast<std::size_t>(Option::withLabels) + 1;

    void registerDefinition(Definitions& definitions, std::string_view kind, const DOMElement& declaration);
    void report(std::string_view code, std::u16string_view field, const ErrorTextBuilder& text, std::string_view detail,
                const std::string& systemId = {}, std::uint64_t line = 0, std::uint64_t column = 0);

    // A member may point into those before it.
    Transcoder m_transcoder;
    LoggerWrapper m_logger;
    PruefErgebnisWrapper m_results;
    ReaderStatusObserver* m_observer;
    std::array<std::optional<bool>, optionCount> m_options;

    Archive m_ownArchive;
    const Archive* m_sharedArchive = nullptr;

    std::vector<std::u16string> m_schemaRefs;
    std::shared_ptr<const Taxonomy> m_taxonomy;
    std::shared_ptr<Taxonomy> m_newTaxonomy;
    const TaxonomyInfo* m_taxonomyInfo = nullptr;

    std::deque<DocumentFrame> m_frames;
    Definitions m_linkDefinitions;
    Definitions m_arcDefinitions;
    std::vector<std::unique_ptr<IPostProcessor>> m_postProcessors;
    std::map<AdditionalCheckEntryPoint, std::vector<std::unique_ptr<IAdditionalCheck>>> m_additionalChecks;

    std::uint64_t m_instanceCount = 0;
    std::shared_ptr<ObjectCache> m_instanceObjects;
    std::shared_ptr<Tarmeko> m_filing;
    std::shared_ptr<VytReferences> m_references;
    std::unique_ptr<FactCatalog> m_factCatalog;
    bool m_afterTransfer = false;
};

} // namespace tarmeko_7_43
