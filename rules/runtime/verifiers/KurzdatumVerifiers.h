#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// "MM.JJ"
class DatumMMJJVerifier final : public SharedVerifier<DatumMMJJVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "TT.MM.JJ". Every fourth year is a leap year, 00 included.
class DatumTTMMJJVerifier final : public SharedVerifier<DatumTTMMJJVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
