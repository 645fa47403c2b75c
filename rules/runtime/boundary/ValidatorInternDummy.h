#pragma once

#include "rules/runtime/boundary/IValidatorIntern.h"

namespace ombrelrules_45_0 {

/// A rule set without rules, for runs that want only the formal check.
class ValidatorInternDummy final : public IValidatorIntern {
public:
    void setzeController(MainValidatorController&) override {}
    void alleRegeln(MainValidatorController&, const ValidierungsModus&) override {}
    void teilRegeln(MainValidatorController&, const ValidierungsModus&, const TeilValidierungsFelder&) override {}
};

} // namespace ombrelrules_45_0
