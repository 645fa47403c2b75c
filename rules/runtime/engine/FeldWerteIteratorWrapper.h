#pragma once

#include "rules/runtime/boundary/IDatenIterator.h"

#include <memory>

namespace ombrelrules_45_0 {

class ILogger;

/// Walks a caller's data set, and traces each step.
class FeldWerteIteratorWrapper {
public:
    /// `logger` may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool hasNext() const { return m_iterator->hasNext(); }
    /// Throws std::runtime_error behind the last entry.
    const IIdentifier& current() const;
    void next();

private:
    bool isTracing() const;

    ILogger* m_logger;
    std::unique_ptr<IDatenIterator> m_iterator;
};

} // namespace ombrelrules_45_0
