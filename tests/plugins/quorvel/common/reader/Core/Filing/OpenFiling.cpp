/*
 * Opens a filing for tests that work on the filing object itself. The constructor discovers the
 * taxonomy, reads the instance, registers the handlers for its version and builds the filing
 * object last, since this needs the results of the steps before. Archive and taxonomy cache are
 * made on first use and shared by all filings opened later.
 */
#include "tests/plugins/quorvel/common/reader/Core/Filing/OpenFiling.h"

#include "reader/Core/Discovery/Discovery.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Instance/InstanceReader.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "tests/config/taxonomy/support/SampleArchive.h"

namespace tarmeko_7_43::test {
namespace {

struct Sample {
    Sample() { archive.readBuffer(sampleArchive(), true); }

    Archive archive;
    TaxonomyCache cache{true};
};

Sample& sample() {
    static Sample shared;
    return shared;
}

} // namespace

OpenFiling::OpenFiling(const FilingBuilder& builder) : TestRun(&sample().archive) {
    context.setOption(Option::vytValidation, true);
    context.setOption(Option::dimensionalValidation, true);
    Discovery discovery(sample().cache, sample().archive.getGrammarPool());
    // Has to be set before the discovery starts, so that the index is in the annex when the
    // taxonomy is published.
    discovery.beforePublishing([](Taxonomy& taxonomy, ProcessingContext& run) {
        taxonomy.getAnnex().emplace<TaxonomyIndex>(taxonomy, run.getTaxonomyInfo());
    });
    m_document = discovery.discoverInstance(builder.xml(), m_results, context);
    if (!m_document)
        throw std::invalid_argument(sink.texts().front());

    m_instance = InstanceReader().read(*m_document, context).front();
    m_results.registerVersionDependentHandlers(context.getTaxonomyInfo().getVersion());
    try {
        m_filing.emplace(*m_instance, m_results, context);
    } catch (const AbortException&) {
        // See wasAborted.
    }
}

QualifiedName OpenFiling::nameOf(std::string_view name) const {
    // The prefix is resolved at the first top-level fact, so the instance needs at least one.
    return {toUtf16(withPrefix(name)), *m_instance->getTopLevelFacts().front()->getElement()};
}

} // namespace tarmeko_7_43::test
