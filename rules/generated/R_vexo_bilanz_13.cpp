/*
 * Turns a mode into a selection of rules. A full run walks the rule table by group, the global
 * rules first and then those of each group that is present. A partial run goes field by field
 * through a checker chosen by the kind of rule. Where rules run, they do so through runTimed; a
 * kind without a case ends in an exception.
 */
#include "rules/generated/R_vexo_bilanz_13.h"

#include "rules/generated/TVCheck_vexo_bilanz_13.h"
#include "rules/runtime/engine/MainValidatorController.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <stdexcept>

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

namespace {

[[noreturn]] void refuse(Regelart art) {
    throw std::runtime_error("Regelart " + std::to_string(static_cast<std::int32_t>(art)) +
                             " wird nicht unterstuetzt.");
}

/// Both groups occur at most once.
void runIfPresent(const std::string& group, RuleSequence rules, MainValidatorController& controller) {
    constexpr std::int32_t occurrence = 1;
    // The rules of an absent group do not run at all, so a rule that reports the absence of the
    // group itself has to be among the global ones.
    if (holds(controller.istGruppeVorhanden(group, occurrence, anyIndex)))
        runTimed(rules, controller, {occurrence});
}

} // namespace

R_vexo_bilanz_13::R_vexo_bilanz_13(const IMetaDataValidierung& meta)
    : m_meta(meta), m_rules(RuleTable::getInstance()) {}

void R_vexo_bilanz_13::alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) {
    switch (modus.regelart) {
    case Regelart::FEHLER:
    case Regelart::ALLE:
        runTimed(m_rules.global(), controller, {anyIndex});
        runIfPresent("Kontext", m_rules.kontext(), controller);
        runIfPresent("Header", m_rules.header(), controller);
        return;
    // Known kinds without rules return quietly; a value without a case falls through to `refuse`
    // below.
    case Regelart::HINWEIS:
    case Regelart::INFO: return;
    }
    refuse(modus.regelart);
}

void R_vexo_bilanz_13::teilRegeln(MainValidatorController& controller, const ValidierungsModus& modus,
                                  const TeilValidierungsFelder& felder) {
    const auto pass = [&](ITeilValidierungChecker&& checker) {
        for (const auto& [name, feld] : felder)
            checker.checkFeld(controller, m_meta.getValidierung(feld.getName()), feld.getIndices());
    };
    const auto checkWith = [&](ITeilValidierungChecker&& checker) {
        // This pass runs no rule but looks up every field. An unknown field in last place thus
        // throws before the rules of the fields ahead of it have run.
        pass(TVCheckPreliminary_vexo_bilanz_13());
        pass(std::move(checker));
    };
    switch (modus.regelart) {
    case Regelart::FEHLER: return checkWith(TVCheckFehler_vexo_bilanz_13());
    case Regelart::HINWEIS: return checkWith(TVCheckHinweis_vexo_bilanz_13());
    case Regelart::INFO: return checkWith(TVCheckInfo_vexo_bilanz_13());
    case Regelart::ALLE: return checkWith(TVCheckAlle_vexo_bilanz_13());
    }
    refuse(modus.regelart);
}

} // namespace vexo_bilanz_13
