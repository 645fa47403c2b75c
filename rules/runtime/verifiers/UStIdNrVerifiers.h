#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// A VAT identification number with its country code.
class UStIdNrVerifier final : public SharedVerifier<UStIdNrVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The nine digits of a German VAT identification number, without "DE".
class DeutscheUStIdNrVerifier final : public SharedVerifier<DeutscheUStIdNrVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
