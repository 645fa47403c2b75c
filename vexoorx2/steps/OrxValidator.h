#pragma once

#include "rules/runtime/boundary/IQZValidator.h"
#include "vexoorx2/adapters/ApplikationsbedingungRegistry.h"
#include "vexoorx2/steps/ProcessingStep.h"

namespace vexo::orx2 {

/// Runs a rule set on a block, and answers whether that found errors, only hints or nothing. It can also report the
/// block's empty contexts: entries that name a container of the rule set instead of a field.
class OrxValidator final : public INutzdatenProcessingStep {
public:
    /// Empty contexts are errors unless the rule set's schema is of version 1. The validator must outlive the step.
    explicit OrxValidator(const rules::IQZValidator& validator);
    OrxValidator(const rules::IQZValidator& validator, bool leereKontextePruefen);

    void addApplikationsbedingung(const std::string& name, std::unique_ptr<OrxApplikationsbedingung> bedingung) {
        m_bedingungen.add(name, std::move(bedingung));
    }

    ResultCode process(const iface::IProcessingOptions& options, const ORXDaten& block, const RequestContext& kontext,
                       VorgangsErgebnis& ergebnis) override;

private:
    /// A partial check takes only the fields of the first page.
    void runRules(const ORXDaten& block, bool teilpruefung, rules::IErgebnis& findings,
                  const rules::ValidierungsModus& modus, rules::ILogger& logger) const;

    const rules::IQZValidator& m_validator;
    const rules::IMetaDatenartVZApp& m_meta;
    bool m_leereKontextePruefen;
    ApplikationsbedingungRegistry m_bedingungen;
};

} // namespace vexo::orx2
