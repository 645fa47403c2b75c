#pragma once

namespace tarmeko_7_43 {

class ProcessingContext;
class Taxonomy;

/// Checks the run's taxonomy in two independent passes. Findings go to the context; nothing else is kept or changed.
class TaxonomyValidator {
public:
    /// Against XBRL 2.1.
    static void validate(const Taxonomy& taxonomy, ProcessingContext& context);
    /// Against XBRL Dimensions 1.0.
    static void validateDimensional(const Taxonomy& taxonomy, ProcessingContext& context);
};

} // namespace tarmeko_7_43
