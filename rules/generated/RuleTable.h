#pragma once

#include "rules/generated/frame/Rule.h"

#include <array>
#include <span>

namespace vexo_bilanz_13 {

/// Rules in the order in which they run.
using RuleSequence = std::span<const Rule* const>;

/// All rules of the rule set, by group and by field. It is built once and never changes.
class RuleTable {
public:
    static const RuleTable& getInstance();

    RuleTable(const RuleTable&) = delete;
    RuleTable& operator=(const RuleTable&) = delete;

    RuleSequence global() const { return m_global; }
    RuleSequence kontext() const { return m_kontext; }
    RuleSequence header() const { return m_header; }

    /// Those that report on the field; none for a number that no field has.
    RuleSequence ofField(std::int32_t number) const;

private:
    /// Throws std::logic_error unless the rules are exactly those of RuleOrder.h, for a forgotten rule would never run.
    explicit RuleTable(Rules rules);

    std::vector<const Rule*> arrange(std::span<const std::string_view> ids);

    Rules m_rules;
    std::array<std::vector<const Rule*>, fieldTable.size()> m_byField;
    std::vector<const Rule*> m_global;
    std::vector<const Rule*> m_kontext;
    std::vector<const Rule*> m_header;
};

/// Runs the rules one by one, and logs how long each takes.
void runTimed(RuleSequence rules, ombrelrules_45_0::MainValidatorController& controller,
              const ombrelrules_45_0::Indices& indices);

} // namespace vexo_bilanz_13
