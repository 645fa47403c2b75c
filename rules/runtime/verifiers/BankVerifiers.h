#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// A bank identifier code (ISO 9362) of the European payments area.
class BICVerifier final : public SharedVerifier<BICVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// An account number (ISO 13616) of the European payments area, written without blanks.
class IBANVerifier final : public SharedVerifier<IBANVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
