#pragma once

#include "reader/Core/Context/Hooks.h"

namespace tarmeko_7_43 {

/// Refuses a filing whose schema references are no known combination of entry points.
class CheckSchemaRef4Tarmeko final : public IAdditionalCheck {
public:
    bool run(ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
