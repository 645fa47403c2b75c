#pragma once

#include "rules/runtime/boundary/IIdentifier.h"

#include <string>

namespace ombrelrules_45_0 {

/// A position in a data set, which must outlive it.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the position holds an entry. Only then may the other operations be called.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// Stays valid as long as the data set lives.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace ombrelrules_45_0
