#pragma once

#include "reader/XbrlValidation/Framework/ValidatingInstancePartHandler.h"

namespace tarmeko_7_43 {

/// The pass that checks an instance against XBRL 2.1.
class XbrlValidatingInstancePartHandler final : public ValidatingInstancePartHandler {
public:
    XbrlValidatingInstancePartHandler();
};

} // namespace tarmeko_7_43
