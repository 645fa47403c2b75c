#pragma once

#include "rules/runtime/boundary/IDatenIterator.h"
#include "rules/runtime/boundary/IIdentifier.h"

#include <memory>
#include <string>

namespace ombrelrules_45_0 {

/// One data set: field instances and their texts.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// Empty when the instance is absent.
    virtual std::string getWert(const IIdentifier& feld) const = 0;
    /// How messages name the instance.
    virtual std::string getFeldpfad(const IIdentifier& feld) const = 0;
    /// Visits all entries in the data set's own order.
    virtual std::unique_ptr<IDatenIterator> getIterator() const = 0;

    /// A read-only data set discards the value.
    virtual void addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

} // namespace ombrelrules_45_0
