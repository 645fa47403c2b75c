#pragma once

#include "rules/generated/RuleTable.h"
#include "rules/runtime/boundary/ITeilValidierungChecker.h"

// The checkers of a partial validation, one for each kind of rule.
namespace vexo_bilanz_13 {

/// Runs the error rules that report on a field.
class TVCheckFehler_vexo_bilanz_13 final : public ombrelrules_45_0::ITeilValidierungChecker {
public:
    void checkFeld(ombrelrules_45_0::MainValidatorController& controller, std::int32_t feldnummer,
                   const ombrelrules_45_0::Indices& indices) override {
        runTimed(RuleTable::getInstance().ofField(feldnummer), controller, indices);
    }
};

/// For a kind of which this rule set has no rule.
class TVCheckOhneRegeln final : public ombrelrules_45_0::ITeilValidierungChecker {
public:
    void checkFeld(ombrelrules_45_0::MainValidatorController&, std::int32_t,
                   const ombrelrules_45_0::Indices&) override {}
};

// Every rule is an error rule.
using TVCheckAlle_vexo_bilanz_13 = TVCheckFehler_vexo_bilanz_13;
using TVCheckHinweis_vexo_bilanz_13 = TVCheckOhneRegeln;
using TVCheckInfo_vexo_bilanz_13 = TVCheckOhneRegeln;
using TVCheckPreliminary_vexo_bilanz_13 = TVCheckOhneRegeln;

} // namespace vexo_bilanz_13
