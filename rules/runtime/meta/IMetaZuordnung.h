#pragma once

#include "rules/runtime/boundary/IIdentifier.h"
#include "rules/runtime/meta/IMetaEntity.h"

#include <utility>

namespace ombrelrules_45_0 {

using Quelleinheit = IdentifierMenge;
/// For each target, its field instances and the value to fill in.
using Zieleinheit = std::vector<std::pair<IdentifierMenge, std::string>>;

/// One unit of data transfer: source field instances, and the values to fill in at their targets.
class IMetaZuordnung : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Quelleinheit = "Quelleinheit";                             ///< Quelleinheit
    static constexpr std::string_view KEY_Zieleinheit = "Zieleinheit";                               ///< Zieleinheit
    static constexpr std::string_view KEY_BenutzerEntscheidet = "BenutzerEntscheidet";               ///< bool
    static constexpr std::string_view KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie"; ///< std::int32_t
};

} // namespace ombrelrules_45_0
