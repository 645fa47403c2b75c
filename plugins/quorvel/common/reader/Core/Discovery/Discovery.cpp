/*
 * Turns a payload into a validated document in two passes with a taxonomy in between.
 * parseInstance reads the payload, counts its instances and has the loader follow the entry
 * references. finishTaxonomy completes a newly built taxonomy, runs the hook and publishes or
 * withholds it, and validateInstance parses the payload again with the schema locations known by
 * then. The error count taken in reset links the steps: an error before publishing withholds the
 * taxonomy, and one at any point drops the document.
 */
#include "reader/Core/Discovery/Discovery.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Discovery/PayloadOutline.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Discovery/TaxonomyCompletion.h"
#include "reader/Core/Discovery/TaxonomyGuardian.h"
#include "reader/Core/Discovery/TaxonomyLoader.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Serialization.h"

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

void handleNutzdaten(const DOMElement& holder, ProcessingContext& context) {
    logHandling(holder, context);
    // An empty holder does not count as an instance.
    if (!holder.getFirstElementChild())
        return;
    context.countInstance();
    context.logDebug("Discovery::handleNutzdaten Instanz-Zaehler wurde beim ProcessContext um eins erhoeht.");
}

} // namespace

void Discovery::setStrict(bool strict) {
    m_strict = strict;
    m_parser.setStrict(strict);
}

DocumentPtr Discovery::discoverInstance(std::string_view payload, const ResultHandler& resultHandler,
                                        ProcessingContext& context) {
    TaxonomyGuardian guardian(m_cache, context);
    context.logInfo("Starte Discovery.");
    reset(context);

    DocumentPtr document;
    if (parseInstance(payload, guardian, context)) {
        // Findings of the first pass already settle the payload's fate, so the hook would be
        // wasted on its taxonomy.
        const bool rejected = hasFindings(context) || !guardian.isBuildingForCache();
        finishTaxonomy(rejected ? Hook::skip : Hook::call, guardian, context);
        // This pass runs even if there are findings by now, so one run can report those of both
        // passes.
        document = validateInstance(payload, resultHandler, context);
    }
    // Looks at the whole run, so a document that parsed in the second pass is still dropped for an
    // error from the first.
    if (hasFindings(context))
        document.reset();
    if (m_newTaxonomy)
        context.reportProgress(ProgressStep::taxonomyRead, true);
    return document;
}

void Discovery::discoverTaxonomy(std::u16string_view entryUri, std::string_view entryDocument,
                                 ProcessingContext& context, bool disallowElementScheme) {
    TaxonomyGuardian guardian(m_cache, context);
    reset(context);

    guardian.selectTaxonomy(getFileName(entryUri));
    // Set before the loader starts, and only on a taxonomy under construction; one from the cache
    // is left as it is.
    if (disallowElementScheme && context.isCreatingTaxonomy())
        context.getNewTaxonomy()->getObjectCache().disallowElementScheme();
    TaxonomyLoader(m_parser, context, m_strict).discoverUri(*makeInputSource(entryDocument, entryUri));
    finishTaxonomy(Hook::call, guardian, context);
}

void Discovery::reset(ProcessingContext& context) {
    m_newTaxonomy = false;
    m_errorCountAtStart = context.getErrorCount();
    context.reset();
    m_parser.addSchemaLocations({}, &context);
    // The assignment also drops the locations that validateInstance appended in the previous run.
    m_schemaLocations = m_cache.getNamespaceMapping().getSchemaLocations(m_parser, context);
}

/// The first pass. Nothing in it is validated, so nothing of it may reach a taxonomy that other runs will share.
bool Discovery::parseInstance(std::string_view payload, TaxonomyGuardian& guardian, ProcessingContext& context) {
    context.logInfo("Xerces-Parser wird aufgerufen.");
    PayloadOutline filter;
    const DocumentPtr outline = m_parser.parseOutline(payload, filter, context);
    context.logInfo("Xerces-Parser ist fertig.");
    if (!outline)
        return false;

    context.pushFrame();
    bool rootRefsCollected = false;
    walkElements(*outline->getDocumentElement(), [&](const DOMElement& element) {
        // The first entry reference stands for all: followEntryReferences collects the whole set
        // from it, and the flag keeps later ones from starting the discovery again.
        if (isInstanceHolder(element))
            handleNutzdaten(element, context);
        else if (isEntryReference(element) && !std::exchange(rootRefsCollected, true))
            followEntryReferences(element, guardian, context);
        return true;
    });
    context.popFrame();
    // Zero also passes, so a payload without an instance still goes through the second pass; two
    // or more end the run here.
    return context.getInstanceCount() <= 1;
}

void Discovery::followEntryReferences(const DOMElement& first, TaxonomyGuardian& guardian, ProcessingContext& context) {
    const std::vector<const DOMElement*> references = collectEntryReferences(first);
    bool onlySchemas = true;
    // All references are collected before the guardian chooses, and the loader follows the first
    // only after that choice. A single reference other than a schemaRef makes onlySchemas false.
    for (const DOMElement* reference : references) {
        context.addSchemaRef(attributeOf(*reference, ns::xlink, u"href"));
        onlySchemas &= localNameOf(*reference) == u"schemaRef";
    }
    guardian.selectTaxonomyForSchemaRefs(onlySchemas);

    TaxonomyLoader loader(m_parser, context, m_strict);
    for (const DOMElement* reference : references)
        loader.followEntryReference(*reference);
}

void Discovery::finishTaxonomy(Hook hook, TaxonomyGuardian& guardian, ProcessingContext& context) {
    Taxonomy* taxonomy = context.getNewTaxonomy();
    // Without a taxonomy under construction there is nothing to complete or publish, and
    // m_newTaxonomy stays false.
    if (!taxonomy)
        return;
    completeTaxonomy(*taxonomy, context);
    if (hook == Hook::call && m_beforePublishing)
        m_beforePublishing(*taxonomy, context);

    // Decided last, because completion and the hook can themselves add errors that must keep the
    // taxonomy from being shared.
    if (hasFindings(context))
        guardian.withholdTaxonomy();
    else
        guardian.publishTaxonomy();
    m_newTaxonomy = true;
}

/// The second pass.
DocumentPtr Discovery::validateInstance(std::string_view payload, const ResultHandler& resultHandler,
                                        ProcessingContext& context) {
    // Asks for the taxonomy in use, not the new one, so the entry schemas are also added when it
    // came from the cache.
    if (const Taxonomy* taxonomy = context.getTaxonomy())
        std::ranges::copy(taxonomy->getEntrySchemaLocations(), std::back_inserter(m_schemaLocations));
    m_parser.addSchemaLocations(m_schemaLocations, &context);
    if (!context.runAdditionalChecks(beforeXmlValidation))
        return nullptr;

    context.logInfo("Xerces-Parser wird aufgerufen (pass 2).");
    DocumentPtr document = context.isOptionSet(Option::vytValidation)
                               ? m_parser.parseWithCharCheck(payload, true, resultHandler, context)
                               : m_parser.parse(payload, true, context);
    context.logInfo("Xerces-Parser ist fertig (pass 2).");
    return document;
}

bool Discovery::hasFindings(const ProcessingContext& context) const {
    // Compares with the count at the start of the run: if that was 3, a count of 3 means no
    // finding and 4 means one.
    return context.getErrorCount() != m_errorCountAtStart;
}

} // namespace tarmeko_7_43
