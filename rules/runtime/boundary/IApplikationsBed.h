#pragma once

#include "rules/runtime/boundary/IIdentifier.h"

#include <functional>
#include <map>
#include <string>

namespace ombrelrules_45_0 {

class IDaten;
class ILogger;

/// A condition that only the calling application can decide.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// `relevanteFelder` are the fields of a partial validation, and none in a full one. `ungueltigeFelder` are those
    /// that failed the formal check.
    virtual bool istErfuellt(const IDaten& daten, const IIdentifier& feld, const IdentifierMenge& relevanteFelder,
                             const IdentifierMenge& ungueltigeFelder, ILogger& logger) = 0;
};

/// The conditions of a validation by name. They belong to its caller.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*, std::less<>>;

} // namespace ombrelrules_45_0
