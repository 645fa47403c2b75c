#pragma once

#include "reader/Core/Parser/XmlParser.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class Taxonomy;
class TaxonomyCache;
class TaxonomyGuardian;

/// Finds the documents that make up a submission's taxonomy, and builds it unless the cache has it. Afterwards it is
/// the context's taxonomy. For one thread at a time.
///
/// A taxonomy reaches the cache only if building it gave no finding, so every run over a faulty one fails alike.
/// Both modes let the exceptions of `TaxonomyLoader` through.
class Discovery {
public:
    using TaxonomyHook = std::function<void(Taxonomy&, ProcessingContext&)>;

    /// Cache and pool must outlive the object. The pool is that of the runs' archive, or null.
    Discovery(TaxonomyCache& cache, xercesc::XMLGrammarPool* pool) : m_cache(cache), m_parser(pool) {}

    /// When not strict, a file that the archive lacks is left out rather than thrown for. It is strict at first.
    void setStrict(bool strict);

    /// The hook gets each new taxonomy when it is complete and no other run has seen it yet, to validate it and to fill
    /// its annex. It is not called for the taxonomy of a payload that is already certain to be rejected.
    void beforePublishing(TaxonomyHook hook) { m_beforePublishing = std::move(hook); }

    /// Discovers the taxonomy that the payload's instance names, and returns the payload, validated against its
    /// schemas. Null after any finding, and for a payload with several instances, which the context has then counted.
    DocumentPtr discoverInstance(std::string_view payload, const ResultHandler& resultHandler,
                                 ProcessingContext& context);

    /// Discovers the taxonomy of a schema or linkbase. The file name of `entryUri` is its id in the cache.
    void discoverTaxonomy(std::u16string_view entryUri, std::string_view entryDocument, ProcessingContext& context,
                          bool disallowElementScheme = false);

    /// Whether the last discovery built its taxonomy, and did not take it from the cache.
    bool hasNewTaxonomy() const { return m_newTaxonomy; }

    XmlParser& getParser() { return m_parser; }

private:
    enum class Hook { call, skip };

    void reset(ProcessingContext& context);
    bool parseInstance(std::string_view payload, TaxonomyGuardian& guardian, ProcessingContext& context);
    void followEntryReferences(const DOMElement& first, TaxonomyGuardian& guardian, ProcessingContext& context);
    void finishTaxonomy(Hook hook, TaxonomyGuardian& guardian, ProcessingContext& context);
    DocumentPtr validateInstance(std::string_view payload, const ResultHandler& resultHandler,
                                 ProcessingContext& context);
    bool hasFindings(const ProcessingContext& context) const;

    TaxonomyCache& m_cache;
    XmlParser m_parser;
    TaxonomyHook m_beforePublishing;
    bool m_strict = true;

    // Of the current discovery.
    std::vector<SchemaLocation> m_schemaLocations;
    std::uint64_t m_errorCountAtStart = 0;
    bool m_newTaxonomy = false;
};

} // namespace tarmeko_7_43
