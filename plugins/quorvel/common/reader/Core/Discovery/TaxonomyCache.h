#pragma once

#include "reader/Core/Discovery/NamespaceMapping.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

class Taxonomy;

/// Builds each taxonomy once and shares it between runs. Safe to call from any thread.
///
/// The runs that share a cache must read from the same archive, with the same options. Nothing is ever evicted.
/// What later layers derive from a taxonomy is kept with it, see `TaxonomyAnnex`.
class TaxonomyCache {
public:
    /// The flag is handed to every taxonomy that `newTaxonomy` makes.
    explicit TaxonomyCache(bool rejectDuplicateConcepts) : m_rejectDuplicateConcepts(rejectDuplicateConcepts) {}

    /// Waits while another run builds the same id. Null means that the caller is now the builder: it must end
    /// with exactly one call of `addTaxonomy` or `abortCreation`, and must not ask for this id before.
    std::shared_ptr<const Taxonomy> getTaxonomy(std::u16string_view id);

    /// An empty taxonomy for a builder to fill.
    std::unique_ptr<Taxonomy> newTaxonomy() const;

    /// The builder hands over its finished taxonomy, and must not change it any more.
    void addTaxonomy(std::u16string_view id, std::shared_ptr<const Taxonomy> taxonomy);

    /// The builder gives up. The id is forgotten, and one of the waiters takes over.
    void abortCreation(std::u16string_view id);

    NamespaceMapping& getNamespaceMapping() { return m_namespaceMapping; }

private:
    const bool m_rejectDuplicateConcepts;
    NamespaceMapping m_namespaceMapping;

    std::mutex m_mutex;
    std::condition_variable m_buildEnded;
    /// A null entry is being built.
    std::map<std::u16string, std::shared_ptr<const Taxonomy>, std::less<>> m_taxonomies;
};

} // namespace tarmeko_7_43
