#pragma once

#include "reader/XbrlValidation/Framework/ValidatingTaxonomyPartHandler.h"

namespace tarmeko_7_43 {

/// The pass that checks a taxonomy against XBRL 2.1.
class XbrlValidatingTaxonomyPartHandler final : public ValidatingTaxonomyPartHandler {
public:
    XbrlValidatingTaxonomyPartHandler();
};

} // namespace tarmeko_7_43
