#pragma once

#include "rules/runtime/checking/FormalerFehlerId.h"
#include "rules/runtime/checking/VerifierFehlerId.h"

#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// The standard wording of the formal errors, with their placeholders unfilled. All lookups are stateless.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The text of a verifier's finding; empty for `keinFehler`. Throws std::runtime_error when key and id do not
    /// belong together.
    virtual std::string getFehlertext(std::string_view key, VerifierFehlerId id) const;
    /// Empty for `keinFehler`. Throws std::runtime_error for a number that is no id.
    virtual std::string getFormalenFehlertext(FormalerFehlerId id) const;
};

/// The wording for pre-filled data, which the user has not entered.
class PluvFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(std::string_view key, VerifierFehlerId id) const override;
    std::string getFormalenFehlertext(FormalerFehlerId id) const override;
};

/// The verifiers' texts without their leading "Feld '...': ", for messages that concern no field.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(std::string_view key, VerifierFehlerId id) const override;
};

/// These ask `PluvFehlerLookup` when `pluvTexte`, else `DefaultFehlerLookup`.
std::string lookupFehlertext(std::string_view key, VerifierFehlerId id, bool pluvTexte);
std::string lookupFormalenFehlertext(FormalerFehlerId id, bool pluvTexte);

} // namespace ombrelrules_45_0
