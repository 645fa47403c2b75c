/*
 * Keeps a stack of variable scopes, the global one first, in which lookup runs from the innermost
 * outwards.
 */
#include "vexo/print2/FormatState.h"

namespace vexo::print2 {

const EntryMap::Value* FormatStateVariables::findEntry(std::string_view name) const {
    const Value* own = SimplyTypedMap::findEntry(name);
    return own || !m_enclosing ? own : m_enclosing->findEntry(name);
}

FormatStateVariables& FormatState::openScope() {
    // The new scope points at the previous one, so the container must keep its elements in place
    // as it grows.
    return m_scopes.emplace_back(++m_lastContextId, m_scopes.empty() ? nullptr : &m_scopes.back());
}

FormatStateVariables* FormatState::getVariables(VariableScope scope) {
    if (scope == VariableScope::global)
        return m_scopes.empty() ? nullptr : &m_scopes.front();
    return m_scopes.size() > 1 ? &m_scopes.back() : nullptr;
}

FormatStateVariables* FormatState::getEnclosingVariables() {
    // With two scopes the enclosing one is the global one, which is not given here.
    return m_scopes.size() > 2 ? &m_scopes[m_scopes.size() - 2] : nullptr;
}

} // namespace vexo::print2
