#pragma once

#include "vexo/print2/SimplyTypedMap.h"

#include <deque>

namespace vexo::print2 {

/// The variables of one scope. Reading also finds those of the enclosing scopes; writing never touches them.
class VEXO_API FormatStateVariables final : public SimplyTypedMap {
public:
    FormatStateVariables(std::uint32_t contextId, const FormatStateVariables* enclosing)
        : m_contextId(contextId), m_enclosing(enclosing) {}

    /// Tells the scopes of one print apart.
    std::uint32_t getContextId() const { return m_contextId; }

    const Value* findEntry(std::string_view name) const override;

private:
    std::uint32_t m_contextId;
    const FormatStateVariables* m_enclosing;
};

/// Something that the engine offers to the plug-in's classes by name.
class VEXO_API AbstractService : public BaseObject {};

enum class VariableScope : std::int32_t { global = 1, local = 2 };

/// Where a print stands: its open scopes and its services. A new state has neither.
class VEXO_API FormatState {
public:
    using Services = std::map<std::string, BaseIntrusivePtr<AbstractService>, std::less<>>;

    /// The first scope is the global one. A store stays where it is until its scope is closed.
    FormatStateVariables& openScope();
    void closeScope() { m_scopes.pop_back(); }

    /// The outermost store, or the innermost one below it. Null when there is none.
    FormatStateVariables* getVariables(VariableScope scope);
    /// The local store around the innermost one: at a field, that of its block. Null when there is none.
    FormatStateVariables* getEnclosingVariables();

    Services& getServices() { return m_services; }
    const Services& getServices() const { return m_services; }

private:
    std::deque<FormatStateVariables> m_scopes;
    std::uint32_t m_lastContextId = 0;
    Services m_services;
};

} // namespace vexo::print2
