#pragma once

namespace tarmeko_7_43 {

class Instance;
class Taxonomy;
class TaxonomyInfo;

/// Lets a client of `TarmekoReaderImpl` look at the models of a run. They are valid during the call alone.
class IReaderExtension {
public:
    virtual ~IReaderExtension() = default;

    /// Called by `readTaxonomy`, once the taxonomy is built.
    virtual void checkTaxonomy(const Taxonomy& taxonomy, const TaxonomyInfo& info) = 0;

    /// Called by `read`, once the instance is validated. An instance that names no taxonomy has none.
    virtual void checkInstance(const Instance& instance, const Taxonomy* taxonomy, const TaxonomyInfo& info) = 0;
};

} // namespace tarmeko_7_43
