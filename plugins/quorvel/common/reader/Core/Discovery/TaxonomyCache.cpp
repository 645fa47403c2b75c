/*
 * Shares finished taxonomies by id and lets one caller at a time build a missing one.
 * `getTaxonomy` claims an id with a null entry, which `addTaxonomy` fills or `abortCreation`
 * erases. One mutex guards the map, but it is not held during the build.
 */
#include "reader/Core/Discovery/TaxonomyCache.h"

#include "reader/Core/Taxonomy/Taxonomy.h"

#include <cassert>

namespace tarmeko_7_43 {

std::shared_ptr<const Taxonomy> TaxonomyCache::getTaxonomy(std::u16string_view id) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto entry = m_taxonomies.find(id);
        if (entry == m_taxonomies.end()) {
            m_taxonomies.emplace(id, nullptr);
            return nullptr;
        }
        if (entry->second)
            return entry->second;
        // All ids share this signal, so the entry is looked up afresh after each wake. If it was
        // erased, the first waiter to look claims it.
        m_buildEnded.wait(lock);
    }
}

std::unique_ptr<Taxonomy> TaxonomyCache::newTaxonomy() const {
    return std::make_unique<Taxonomy>(m_rejectDuplicateConcepts);
}

void TaxonomyCache::addTaxonomy(std::u16string_view id, std::shared_ptr<const Taxonomy> taxonomy) {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_taxonomies.find(id);
    assert(entry != m_taxonomies.end() && !entry->second);
    entry->second = std::move(taxonomy);
    m_buildEnded.notify_all();
}

void TaxonomyCache::abortCreation(std::u16string_view id) {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_taxonomies.find(id);
    assert(entry != m_taxonomies.end() && !entry->second);
    m_taxonomies.erase(entry);
    m_buildEnded.notify_all();
}

} // namespace tarmeko_7_43
