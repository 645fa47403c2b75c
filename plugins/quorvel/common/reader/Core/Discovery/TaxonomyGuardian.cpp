/*
 * Ties a run's context to the shared cache while a taxonomy is selected, built and finished.
 * Selecting either gives the context a cached taxonomy or begins a new one, with or without a
 * claim on its id. Publishing, withholding or aborting ends the build and settles the claim, and
 * the destructor does so if none of them was called.
 */
#include "reader/Core/Discovery/TaxonomyGuardian.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/Names.h"

#include <algorithm>

namespace tarmeko_7_43 {

TaxonomyGuardian::~TaxonomyGuardian() {
    // The claim alone is not enough to test, because a taxonomy built for this run only has none.
    if (m_claimedId || m_context.isCreatingTaxonomy())
        abortTaxonomy();
}

void TaxonomyGuardian::selectTaxonomy(std::u16string_view id) {
    std::u16string wanted(id); // Copied first, so that nothing can throw between the claim and its record.
    if (auto cached = m_cache.getTaxonomy(wanted)) {
        m_context.useTaxonomy(std::move(cached));
        return;
    }
    m_claimedId = std::move(wanted);
    beginTaxonomy(id);
}

void TaxonomyGuardian::selectTaxonomyForSchemaRefs(bool recognise) {
    const std::vector<std::u16string>& hrefs = m_context.getSchemaRefs();
    const std::u16string id = TaxonomyInfo::buildTaxonomyId(hrefs);
    if (!m_context.isOptionSet(Option::vytValidation))
        return selectTaxonomy(id);
    // Begun without a claim, so `publishTaxonomy` finishes this taxonomy but does not hand it to
    // the cache.
    if (!recognise || !std::ranges::all_of(hrefs, [this](const auto& href) { return couldBeEntryPoint(href); }))
        return beginTaxonomy(id);

    selectTaxonomy(id);
    // Null if the taxonomy came from the cache, whose annex was filled by its builder. If the info
    // turns out to be the default, the build goes on for this run alone, and a run that waits for
    // the id takes over the claim.
    if (Taxonomy* taxonomy = m_context.getNewTaxonomy()) {
        if (taxonomy->getAnnex().emplace<TaxonomyInfo>(TaxonomyInfo::createFromSchemaRefs(id, hrefs)).isDefault())
            giveUpClaim();
    }
    m_context.setTaxonomyInfo(m_context.getTaxonomy()->getAnnex().find<TaxonomyInfo>());
}

bool TaxonomyGuardian::couldBeEntryPoint(std::u16string_view href) const {
    // With the separator of an id in it, one reference could pass for the two that a cached taxonomy was built from.
    return href.find(u'|') == href.npos && m_context.getArchive().hasSystemId(getFileName(href));
}

void TaxonomyGuardian::beginTaxonomy(std::u16string_view id) {
    m_context.beginTaxonomy(m_cache.newTaxonomy());
    m_context.logDebug("Neue Taxonomie mit id '", id, "' erzeugt.");
}

void TaxonomyGuardian::publishTaxonomy() {
    std::shared_ptr<const Taxonomy> taxonomy = m_context.finishTaxonomy();
    if (m_claimedId)
        m_cache.addTaxonomy(*m_claimedId, std::move(taxonomy));
    // Cleared so that the destructor does not call `abortCreation`, which expects an entry that is
    // still null.
    m_claimedId.reset();
}

void TaxonomyGuardian::withholdTaxonomy() {
    m_context.finishTaxonomy();
    giveUpClaim();
}

void TaxonomyGuardian::abortTaxonomy() {
    giveUpClaim();
    m_context.useTaxonomy(nullptr);
}

void TaxonomyGuardian::giveUpClaim() {
    if (m_claimedId)
        m_cache.abortCreation(*m_claimedId);
    m_claimedId.reset();
}

} // namespace tarmeko_7_43
