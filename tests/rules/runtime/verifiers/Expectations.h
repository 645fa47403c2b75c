/*
 * Shared helpers for the verifier tests: one runs a table of values through a field type's check,
 * the other matches a conversion result.
 */
#pragma once

#include "rules/runtime/verifiers/FeldtypVordefiniertFactory.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0::test {

struct Fall {
    std::string wert;
    // 0 means that the check finds no fault.
    std::int32_t fehlerId;
};

inline void expectIds(std::string_view typ, const std::vector<Fall>& faelle,
                      const IDefdatenSteuernummer* defdaten = nullptr) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(typ);
    for (const auto& [wert, fehlerId] : faelle)
        EXPECT_EQ(static_cast<std::int32_t>(verifier.check(wert, defdaten)), fehlerId) << typ << " '" << wert << "'";
}

/// Matches a KonvertierungsErgebnis.
inline auto Gives(const std::string& wert, const std::string& meldung = {}) {
    // Leaving out meldung demands an empty message.
    return testing::FieldsAre(wert, meldung);
}

} // namespace ombrelrules_45_0::test
