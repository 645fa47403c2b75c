#pragma once

#include "rules/runtime/boundary/IApplikationsBed.h"
#include "rules/runtime/boundary/IIdentifier.h"

#include <boost/any.hpp>

#include <string_view>

namespace ombrelrules_45_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
struct ValidierungsModus;

/// The entry to a rule set. Several threads may validate at once, each with arguments of its own.
class IQZValidator {
public:
    virtual ~IQZValidator() = default;

    /// Checks every value formally and runs all rules.
    virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger& logger) const = 0;
    /// The same for the given fields only.
    virtual void check(const IDaten& daten, const IdentifierMenge& felder, const ApplikationsBedingungen& bedingungen,
                       IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const = 0;

    virtual const IMetaDatenartVZApp* getMeta() const = 0;
    virtual boost::any getProperty(std::string_view key) const = 0;
};

} // namespace ombrelrules_45_0
