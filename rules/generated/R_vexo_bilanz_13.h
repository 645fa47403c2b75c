#pragma once

#include "rules/runtime/boundary/IValidatorIntern.h"

namespace ombrelrules_45_0 {
class IMetaDataValidierung;
}

namespace vexo_bilanz_13 {

class RuleTable;

/// Decides which rules run, and in which order. It keeps nothing of a run, so that any number of them may share it.
/// Both operations throw std::runtime_error for an unknown `Regelart`.
class R_vexo_bilanz_13 final : public ombrelrules_45_0::IValidatorIntern {
public:
    /// `meta` must outlive the dispatcher.
    explicit R_vexo_bilanz_13(const ombrelrules_45_0::IMetaDataValidierung& meta);

    void setzeController(ombrelrules_45_0::MainValidatorController&) override {}

    void alleRegeln(ombrelrules_45_0::MainValidatorController& controller,
                    const ombrelrules_45_0::ValidierungsModus& modus) override;

    /// Throws std::invalid_argument, before any rule runs, for a field that the rule set does not have.
    void teilRegeln(ombrelrules_45_0::MainValidatorController& controller,
                    const ombrelrules_45_0::ValidierungsModus& modus,
                    const ombrelrules_45_0::TeilValidierungsFelder& felder) override;

private:
    const ombrelrules_45_0::IMetaDataValidierung& m_meta;
    const RuleTable& m_rules;
};

} // namespace vexo_bilanz_13
