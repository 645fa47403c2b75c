#pragma once

#include "vexo/IPrintIdentifier.h"

#include <string>

namespace vexo::plugin2::iface {

/// Walks the values of a payload block in key order. The block must outlive it.
class VEXO_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// True while the iterator stands on a value. Only then may the other operations be called.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// Owned by the block.
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace vexo::plugin2::iface
