#pragma once

#include "rules/runtime/boundary/IDatenIterator.h"
#include "vexo/IPrintDatenIterator.h"
#include "vexoorx2/payload/ORXIdentifier.h"

#include <map>

namespace vexo::orx2 {

/// Values by field instance. Can be searched with any kind of identifier.
using FeldWerte = std::map<ORXIdentifier, std::string, std::less<>>;

/// Walks a range of a block's values, for the rules and for the print engine. The block must outlive it.
class ORXDatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
public:
    ORXDatenIterator(FeldWerte::const_iterator begin, FeldWerte::const_iterator end) : m_position(begin), m_end(end) {}

    bool hasNext() const override { return m_position != m_end; }
    void next() override { ++m_position; }
    const ORXIdentifier& getIdentifier() const override { return m_position->first; }
    std::string getWert() const override { return m_position->second; }

private:
    FeldWerte::const_iterator m_position;
    FeldWerte::const_iterator m_end;
};

} // namespace vexo::orx2
