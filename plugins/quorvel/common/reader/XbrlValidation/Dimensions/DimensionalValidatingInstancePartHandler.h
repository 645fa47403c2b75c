#pragma once

#include "reader/XbrlValidation/Framework/ValidatingInstancePartHandler.h"

namespace tarmeko_7_43 {

/// The pass that checks an instance against XBRL Dimensions 1.0.
class DimensionalValidatingInstancePartHandler final : public ValidatingInstancePartHandler {
public:
    DimensionalValidatingInstancePartHandler();
};

} // namespace tarmeko_7_43
