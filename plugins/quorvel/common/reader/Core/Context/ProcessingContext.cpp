/*
 * Carries the state of a run from stage to stage and passes its findings to the result sink.
 * Findings made with a builder meet in report(), which adds the sentence about the transfer, while
 * parser errors go to the sink directly. Definitions are registered under the target namespace of
 * the innermost frame, so that frame must be pushed and given its namespace first. Post-processors
 * are dropped once they have run, whereas additional checks stay, even through reset().
 */
#include "reader/Core/Context/ProcessingContext.h"

#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUri.hpp>

namespace tarmeko_7_43 {
namespace {

// XMLString::lowerCase() works in place, hence the parameter by value: the caller's string stays
// as it is.
std::u16string lowerCase(std::u16string text) {
    xercesc::XMLString::lowerCase(text.data());
    return text;
}

// Brings references to one spelling. "Core/Types.XSD" has no scheme, so XMLUri throws and the
// fallback returns "core/types.xsd". In an absolute URI the path keeps its case, and just the host
// is lowered.
std::u16string normalizeSchemaRef(const std::u16string& href) {
    try {
        xercesc::XMLUri uri(href.c_str());
        if (const XMLCh* host = uri.getHost())
            uri.setHost(lowerCase(host).c_str());
        return uri.getUriText();
    } catch (const xercesc::XMLException&) {
        return lowerCase(href);
    }
}

const DOMElement* find(const std::unordered_map<QualifiedName, const DOMElement*>& definitions,
                       const QualifiedName& name) {
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : found->second;
}

} // namespace

ProcessingContext::ProcessingContext(ILogger* logger, PruefErgebnis& results, ReaderStatusObserver* observer)
    : m_logger(logger), m_results(results), m_observer(observer) {}

ProcessingContext::~ProcessingContext() = default;

// Drops what points to other objects before the taxonomy it may point into: definitions and frames
// hold bare DOM pointers. Options, additional checks, archives and the error count are kept.
void ProcessingContext::reset() {
    m_linkDefinitions.clear();
    m_arcDefinitions.clear();
    m_frames.clear();
    m_postProcessors.clear();
    m_factCatalog.reset();
    m_references.reset();
    m_filing.reset();
    m_schemaRefs.clear();
    useTaxonomy(nullptr);
    m_afterTransfer = false;
    m_instanceCount = 0;
}

// value_or() takes the new value just while none is stored. After true, a later false leaves true;
// a first false is kept in the same way.
void ProcessingContext::setOption(Option option, bool value) {
    std::optional<bool>& stored = m_options[static_cast<std::size_t>(option)];
    stored = stored.value_or(value);
}

// The text is composed at this moment, so the transfer flag counts as it stands when the finding
// is reported. Without a position, the system id is empty and line and column are 0.
void ProcessingContext::report(std::string_view code, std::u16string_view field, const ErrorTextBuilder& text,
                               std::string_view detail, const std::string& systemId, std::uint64_t line,
                               std::uint64_t column) {
    m_results.addFehler(std::string(code), toUtf8(field), 0, 0, text.getText(m_afterTransfer), systemId, line, column,
                        std::string(detail));
}

void ProcessingContext::reportError(std::string_view code, std::u16string_view field, const ErrorTextBuilder& text,
                                    std::string_view detail, const DOMNode& node) {
    // If the node has no position, this throws before the sink is called, so the finding is
    // neither passed on nor counted.
    const VytNodeUserData& at = getNodeUserData(node);
    report(code, field, text, detail, toUtf8(at.getSystemId()), at.getLineNumber(), at.getColumnNumber());
}

void ProcessingContext::reportErrorWithoutNode(std::string_view code, std::u16string_view field,
                                               const ErrorTextBuilder& text, std::string_view detail) {
    report(code, field, text, detail);
}

void ProcessingContext::reportErrorWithoutField(std::string_view code, const ErrorTextBuilder& text,
                                                std::string_view detail) {
    report(code, u"", text, detail);
}

void ProcessingContext::reportErrorAt(std::string_view code, const ErrorTextBuilder& text, const std::string& systemId,
                                      std::uint64_t line, std::uint64_t column) {
    report(code, u"", text, "", systemId, line, column);
}

// Goes past report(): the parser's message gets no transfer sentence, and both indices are 1 where
// report() passes 0.
void ProcessingContext::reportSaxError(std::string_view code, const xercesc::SAXParseException& exception) {
    m_results.addFehler(std::string(code), "", 1, 1, toUtf8(exception.getMessage()), toUtf8(exception.getSystemId()),
                        exception.getLineNumber(), exception.getColumnNumber(), "");
}

void ProcessingContext::reportProgress(ProgressStep step, bool taxonomyBuilt) {
    if (m_observer)
        announce(*m_observer, step, taxonomyBuilt);
}

void ProcessingContext::setCurrentFrameText(const XMLCh* text) {
    if (text)
        m_frames.back().frameText = text;
}

void ProcessingContext::registerDefinition(Definitions& definitions, std::string_view kind,
                                           const DOMElement& declaration) {
    const QualifiedName name(getCurrentTargetNamespace(), attributeOf(declaration, u"name"));
    logDebug("Neue ", kind, "-Definition {", name.getNamespaceUri(), "}", name.getLocalName(), " registriert.");
    // try_emplace() leaves an existing entry alone, which keeps the first declaration. The map
    // stores the bare pointer, so the declaration's document must live as long as the entry.
    definitions.try_emplace(name, &declaration);
}

void ProcessingContext::registerLinkDefinition(const DOMElement& declaration) {
    registerDefinition(m_linkDefinitions, "Link", declaration);
}

void ProcessingContext::registerArcDefinition(const DOMElement& declaration) {
    registerDefinition(m_arcDefinitions, "Arc", declaration);
}

const DOMElement* ProcessingContext::getLinkDefinition(const QualifiedName& name) const {
    return find(m_linkDefinitions, name);
}

const DOMElement* ProcessingContext::getArcDefinition(const QualifiedName& name) const {
    return find(m_arcDefinitions, name);
}

void ProcessingContext::addPostProcessor(std::unique_ptr<IPostProcessor> postProcessor) {
    m_postProcessors.push_back(std::move(postProcessor));
}

// size() is read anew on each turn, so a processor added by another still runs in this call: if
// the second of two adds a third, the loop goes on to index 2. Growth of the vector moves the
// pointers, not the processors.
void ProcessingContext::runPostProcessors() {
    // By index, since one may add another. NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < m_postProcessors.size(); ++i)
        m_postProcessors[i]->process(*this);
    m_postProcessors.clear();
}

void ProcessingContext::addAdditionalCheck(const AdditionalCheckEntryPoint& entryPoint,
                                           std::unique_ptr<IAdditionalCheck> check) {
    m_additionalChecks[entryPoint].push_back(std::move(check));
}

// `&=` does not short-circuit, so later checks run after a failure. An entry point without checks
// gives true. A check must not add another to the same entry point while it runs, since that could
// invalidate the loop's iterators.
bool ProcessingContext::runAdditionalChecks(const AdditionalCheckEntryPoint& entryPoint) {
    bool allPassed = true;
    for (const auto& check : m_additionalChecks[entryPoint])
        allPassed &= check->run(*this);
    return allPassed;
}

void ProcessingContext::addSchemaRef(std::u16string_view href) {
    m_schemaRefs.push_back(normalizeSchemaRef(std::u16string(href)));
}

// useTaxonomy() clears m_newTaxonomy, so it gets a copy of the pointer first and the member is set
// afterwards. In the other order the run would not count as creating a taxonomy.
void ProcessingContext::beginTaxonomy(std::shared_ptr<Taxonomy> taxonomy) {
    useTaxonomy(taxonomy);
    m_newTaxonomy = std::move(taxonomy);
}

// The info belongs to the taxonomy that was selected before, so setTaxonomyInfo() has to be called
// after this.
void ProcessingContext::useTaxonomy(std::shared_ptr<const Taxonomy> taxonomy) {
    m_taxonomy = std::move(taxonomy);
    m_newTaxonomy.reset();
    m_taxonomyInfo = nullptr;
}

const TaxonomyInfo& ProcessingContext::getTaxonomyInfo() const {
    static const TaxonomyInfo unrecognised;
    return m_taxonomyInfo ? *m_taxonomyInfo : unrecognised;
}

void ProcessingContext::invalidateFactCatalog() {
    if (m_factCatalog)
        m_factCatalog->invalidate();
}

// The flag holds until reset(). Findings reported before this call keep their plain text.
void ProcessingContext::setAfterTransfer() {
    m_afterTransfer = true;
    invalidateFactCatalog();
}

} // namespace tarmeko_7_43
