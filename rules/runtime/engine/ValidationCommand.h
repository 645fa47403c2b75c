#pragma once

#include "rules/runtime/engine/CheckCommand.h"

namespace ombrelrules_45_0 {

/// One validation of one data set: the formal check and then, if the mode allows, the rules.
/// Exactly one of the two operations is to be called, once. Whatever a rule does not catch passes through.
class ValidationCommand final : public CheckCommand {
public:
    ValidationCommand(IValidatorIntern& regeln, ValidierungsModus modus, const IMetaDataValidierung& meta,
                      ILogger& logger)
        : CheckCommand(regeln, std::move(modus), meta, logger) {}

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);

    /// Only the values of `felder`, and the rules that concern them; all other instances are not relevant. A group
    /// stands for every field below it, and `anyIndex` for every index or USB.
    void check(const IDaten& daten, const IdentifierMenge& felder, const ApplikationsBedingungen& bedingungen,
               IErgebnis& ergebnis);

private:
    bool rulesMayRun(const FormalCheckSummary& summary, const IErgebnis& ergebnis) const;
    void logInfo(std::string_view text) const;
};

} // namespace ombrelrules_45_0
