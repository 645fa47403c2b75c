/*
 * Turns the iteration states of an interval into field identifiers, one per step. The generator
 * holds the position, and `m_current` is the identifier for it, built in the constructor and
 * renewed by each `++` while states remain.
 */
#include "rules/runtime/data/IdentifierIterator.h"

#include "rules/runtime/data/IdentifierResolution.h"

namespace ombrelrules_45_0 {

IdentifierIterator::IdentifierIterator(std::string name, std::string column, SemanticIndexSpec semanticIndex,
                                       const IterationInterval& interval)
    : m_generator(interval), m_semanticIndex(std::move(semanticIndex)),
      m_current(std::move(name), {}, noUsb, std::move(column)) {
    // `identifierAt` takes name and column from `m_current`, so that must be initialised before
    // this call.
    if (hasNext())
        m_current = identifierAt(m_generator.peek());
}

RtInternalIdentifier IdentifierIterator::next() {
    RtInternalIdentifier identifier = identifierAt(m_generator.peek());
    ++*this;
    return identifier;
}

IdentifierIterator& IdentifierIterator::operator++() {
    m_generator.advance();
    // At the end `m_current` keeps its last value, since there is no state left to read.
    if (!hasNext())
        return *this;
    // Without a key only the numbers change, so the existing identifier is updated in place.
    // `subspan(1)` drops the USB, which is set separately.
    if (const IterationState& state = m_generator.peek(); m_current.getSemanticIndexSpec().isNone()) {
        m_current.setUsb(state.getIndex(usbPosition));
        m_current.assignIndices(std::span(state.getIndices()).subspan(1));
    } else {
        m_current = identifierAt(state);
    }
    return *this;
}

RtInternalIdentifier IdentifierIterator::identifierAt(const IterationState& state) const {
    return createRtInternalIdentifier(m_current.getName(), state, m_current.getColumn(), m_semanticIndex);
}

} // namespace ombrelrules_45_0
