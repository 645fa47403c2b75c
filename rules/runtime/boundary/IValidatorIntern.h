#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <functional>
#include <map>
#include <string>

namespace ombrelrules_45_0 {

class MainValidatorController;
struct ValidierungsModus;

/// The fields of a partial validation by name. A USB or an index in which their instances differ is `anyIndex`.
using TeilValidierungsFelder = std::map<std::string, RtInternalIdentifier, std::less<>>;

/// Runs the rules of a rule set.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once before `alleRegeln`.
    virtual void setzeController(MainValidatorController& controller) = 0;
    /// Runs every rule of the mode's `regelart`.
    virtual void alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) = 0;
    /// Runs those of them that concern the given fields.
    virtual void teilRegeln(MainValidatorController& controller, const ValidierungsModus& modus,
                            const TeilValidierungsFelder& felder) = 0;
};

} // namespace ombrelrules_45_0
