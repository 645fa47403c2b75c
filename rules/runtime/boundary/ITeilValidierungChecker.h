#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <cstdint>

namespace ombrelrules_45_0 {

class MainValidatorController;

/// Runs the rules that report on one field.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// `feldnummer` is the field's position in the rule set's field table.
    virtual void checkFeld(MainValidatorController& controller, std::int32_t feldnummer, const Indices& indices) = 0;
};

} // namespace ombrelrules_45_0
