/*
 * Gathers the rules of three sources into one table and offers them in two ways: by group, in the
 * order that RuleOrder.h gives, and by the field they report on. Both hold pointers into m_rules,
 * so that vector must not change once the constructor has begun to arrange.
 */
#include "rules/generated/RuleTable.h"

#include "rules/generated/RuleOrder.h"
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/missing/MissingDataRules.h"
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "rules/runtime/engine/MainValidatorController.h"

#include <algorithm>
#include <stdexcept>

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

const RuleTable& RuleTable::getInstance() {
    static const RuleTable table(collect({consistencyRules, missingDataRules, notAllowedRules}));
    return table;
}

// `arrange` reads m_rules and writes to m_byField, so both must stay declared ahead of the three
// group lists in the class: members are initialised in the order of their declaration.
RuleTable::RuleTable(Rules rules)
    : m_rules(std::move(rules)), m_global(arrange(order::global)), m_kontext(arrange(order::kontext)),
      m_header(arrange(order::header)) {
    if (m_global.size() + m_kontext.size() + m_header.size() != m_rules.size())
        throw std::logic_error("Not every rule has its one place in the order.");
}

std::vector<const Rule*> RuleTable::arrange(std::span<const std::string_view> ids) {
    std::vector<const Rule*> group;
    for (const std::string_view id : ids) {
        const auto rule = std::ranges::find(m_rules, id, &Rule::id);
        if (rule == m_rules.end())
            throw std::logic_error("There is no rule " + std::string(id) + ".");
        group.push_back(&*rule);

        auto& ofItsField = m_byField[rule->at.number()];
        const bool comesFirst = std::ranges::count(order::firstOfTheirField, id) > 0;
        // Suppose rules A and B report on one field, in this order, and B is listed in
        // firstOfTheirField: the field gets B, A, while the group keeps A, B.
        ofItsField.insert(comesFirst ? ofItsField.begin() : ofItsField.end(), &*rule);
    }
    return group;
}

RuleSequence RuleTable::ofField(std::int32_t number) const {
    return number >= 0 && number < std::ssize(m_byField) ? m_byField[number] : RuleSequence();
}

void runTimed(RuleSequence rules, MainValidatorController& controller, const Indices& indices) {
    for (const Rule* rule : rules) {
        const auto start = controller.getStartzeit();
        rule->run(controller, indices);
        // Not reached when a rule throws: the exception ends the loop, and the rules after it do
        // not run.
        controller.logRegelDauer(rule->id, indices.empty() ? anyIndex : indices.front(), start);
    }
}

} // namespace vexo_bilanz_13
