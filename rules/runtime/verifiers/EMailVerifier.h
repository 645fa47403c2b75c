#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// An address by the HTML standard whose domain ends in a registered top-level domain, in any letter case.
class EMailVerifier final : public SharedVerifier<EMailVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The text of top-level-domains.txt: a line with its version, then one domain a line.
std::string_view topLevelDomainListe();

} // namespace ombrelrules_45_0
