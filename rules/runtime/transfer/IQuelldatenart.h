#pragma once

#include "rules/runtime/transfer/FeldWertMap.h"
#include "rules/runtime/transfer/ZuordnungsDefinition.h"

namespace ombrelrules_45_0 {

class IQZValidator;

/// Which alternatives of a definition apply, and to which repetitions of the source.
struct ZuordnungsKandidaten {
    static constexpr std::int32_t keineAlternative = -1;

    /// The repetition of the target that is to be filled.
    std::int32_t zielIndex = 1;
    /// By the position of the alternative. Empty when the definition yields nothing.
    std::map<std::int32_t, Indices> kandidaten{};

    void addKandidat(std::int32_t index, std::int32_t alternative) {
        if (alternative != keineAlternative)
            kandidaten[alternative].push_back(index);
    }
};

/// What a rule set adds to the meta data of a data kind from which another one is pre-filled.
/// Several threads may call it at once.
class IQuelldatenart {
public:
    virtual ~IQuelldatenart() = default;

    virtual ZuordnungsKandidaten ermittleKandidaten(std::uint32_t definitionId, const FeldWertMap& quellWerte,
                                                    const FeldWertMap& zielWerte) const = 0;
    virtual const std::vector<ZuordnungsDefinition>& getZuordnungsDefinitionen() const = 0;
    virtual const IMetaDatenartVZApp& getMeta() const = 0;
    virtual const IQZValidator& getValidator() const = 0;
};

/// True for the keys that concern a source data kind, and for any fragment of their list.
constexpr bool istQuellDatenartSchluessel(std::string_view key) {
    constexpr std::string_view liste = "MetaFeld#ZielDatenart#QuellDatenarten#ZuordnungEinfuelldaten#"
                                       "ZuordnungBenoetigteZielFelder#ZuordnungReferenzierteQuellfelder";
    return liste.find(key) != std::string_view::npos;
}

} // namespace ombrelrules_45_0
