/*
 * Runs each validation pass as one walk over the taxonomy, with a handler that brings the checks
 * of that pass.
 */
#include "reader/XbrlValidation/TaxonomyValidator.h"

#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingTaxonomyPartHandler.h"
#include "reader/XbrlValidation/Xbrl21/XbrlValidatingTaxonomyPartHandler.h"

namespace tarmeko_7_43 {

void TaxonomyValidator::validate(const Taxonomy& taxonomy, ProcessingContext& context) {
    // Built anew for each call, so state that a check object keeps cannot reach the next walk.
    XbrlValidatingTaxonomyPartHandler handler;
    taxonomy.acceptAll(handler, context);
}

void TaxonomyValidator::validateDimensional(const Taxonomy& taxonomy, ProcessingContext& context) {
    DimensionalValidatingTaxonomyPartHandler handler;
    taxonomy.acceptAll(handler, context);
}

} // namespace tarmeko_7_43
