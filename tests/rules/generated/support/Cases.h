#pragma once

#include "rules/generated/frame/Gates.h"
#include "rules/generated/frame/Rule.h"
#include "tests/rules/generated/support/Filing.h"

#include <gmock/gmock.h>

namespace vexo_bilanz_13::test {

struct Case {
    /// Exactly what the rules of the chapter report, in any order; a code for each row at which its rule fires.
    std::vector<std::string_view> codes;
    Filing filing;
    /// Each of these changes, made alone, silences all those codes.
    std::vector<Value> nearMisses = {};
};

/// Runs the cases through the validator. It also demands that every rule of the chapter fires in some case, that no
/// value fails the formal check, and that no text keeps a placeholder.
void expectCases(const Rules& chapter, const std::vector<Case>& cases);

/// What opens the common gates, and what every filing must state.
namespace filing {
inline const Filing general{{branch, "Keine"}};
inline const Filing bank{{branch, "Banken"}};
inline const Filing insurer{{branch, "Versicherungen"}};
inline const Filing paymentInstitution{{branch, "Zahlungsinstitute"}};

inline const Filing soleProprietor = general.with({{legalStatus, "legalStatus.EUN"}, {typeEU, "1"}});
inline const Filing partnership = general.with({{legalStatus, "legalStatus.KG"}, {typePG, "1"}});
inline const Filing corporation = general.with({{legalStatus, "legalStatus.GMBH"}, {typeKSt, "1"}});

inline const Filing mandatoryFields{{"gcd:genInfo.company.id.name", "Muster GmbH"},
                                    {"gcd:genInfo.company.id.location.street", "Weg 1"},
                                    {"gcd:genInfo.company.id.location.zipCode", "12345"},
                                    {"gcd:genInfo.company.id.location.city", "Ort"},
                                    {"gcd:genInfo.company.id.incomeClassification", "incomeClassification.trade"},
                                    {"gcd:genInfo.report.id.revisionStatus", "revisionStatus.E"},
                                    {"gcd:genInfo.report.id.consolidationRange", "consolidationRange.EA"},
                                    {endsWithBalanceProfit, "false"}};
} // namespace filing

} // namespace vexo_bilanz_13::test
