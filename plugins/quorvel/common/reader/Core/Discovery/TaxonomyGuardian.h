#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

class ProcessingContext;
class TaxonomyCache;

/// Gives a run its taxonomy: the cached one, or a new one to build. However the run leaves discovery, the guardian
/// sees to it that no other run is left waiting for a taxonomy that will not come.
class TaxonomyGuardian {
public:
    TaxonomyGuardian(TaxonomyCache& cache, ProcessingContext& context) : m_cache(cache), m_context(context) {}
    TaxonomyGuardian(const TaxonomyGuardian&) = delete;
    TaxonomyGuardian& operator=(const TaxonomyGuardian&) = delete;
    /// Aborts a taxonomy that is still being built.
    ~TaxonomyGuardian();

    /// Waits while another run builds this id. A guardian selects at most once.
    void selectTaxonomy(std::u16string_view id);

    /// Selects by the context's schema references. For a filing it also sets the taxonomy info, unless `recognise` is
    /// false. What a filing names beyond the known entry points is built for this run alone: such a filing is
    /// rejected, and must not be able to fill the cache.
    void selectTaxonomyForSchemaRefs(bool recognise);

    /// Whether the run is building a taxonomy that the cache expects.
    bool isBuildingForCache() const { return m_claimedId.has_value(); }

    /// The new taxonomy is finished, and the cache takes it if it expects it.
    void publishTaxonomy();
    /// The new taxonomy is finished, but stays with this run. The next run builds it again.
    void withholdTaxonomy();
    /// Drops the unfinished taxonomy.
    void abortTaxonomy();

private:
    void beginTaxonomy(std::u16string_view id);
    void giveUpClaim();
    bool couldBeEntryPoint(std::u16string_view href) const;

    TaxonomyCache& m_cache;
    ProcessingContext& m_context;
    /// The id that other runs are waiting for.
    std::optional<std::u16string> m_claimedId;
};

} // namespace tarmeko_7_43
