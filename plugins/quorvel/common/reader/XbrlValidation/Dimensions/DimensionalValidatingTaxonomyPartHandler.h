#pragma once

#include "reader/XbrlValidation/Framework/ValidatingTaxonomyPartHandler.h"

namespace tarmeko_7_43 {

/// The pass that checks a taxonomy against XBRL Dimensions 1.0, and against nothing else.
class DimensionalValidatingTaxonomyPartHandler final : public ValidatingTaxonomyPartHandler {
public:
    DimensionalValidatingTaxonomyPartHandler();
};

} // namespace tarmeko_7_43
