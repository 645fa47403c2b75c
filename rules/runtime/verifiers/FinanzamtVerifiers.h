#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// The four digits of a known tax office. Without definition data, any text.
class BundesfinanzamtsnummerVerifier final : public SharedVerifier<BundesfinanzamtsnummerVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The code of a known Land, such as "BY". Without definition data, any text.
class LaenderkuerzelVerifier final : public SharedVerifier<LaenderkuerzelVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
