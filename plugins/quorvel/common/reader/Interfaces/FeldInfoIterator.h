#pragma once

#include "reader/Interfaces/FeldInfo.h"

namespace tarmeko_7_43 {

/// Lists the fields to extract. The reader calls current() and next() only while isDone() is false.
class FeldInfoIterator {
public:
    virtual ~FeldInfoIterator() = default;

    /// Goes back to the first field and returns it; null when there is none.
    virtual const FeldInfo* first() = 0;
    virtual void next() = 0;
    virtual const FeldInfo& current() const = 0;
    virtual bool isDone() const = 0;
};

} // namespace tarmeko_7_43
