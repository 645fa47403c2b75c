#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// A person's tax identification number. One that is sound but begins with 0 is a test number.
class IdNrVerifier final : public SharedVerifier<IdNrVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
