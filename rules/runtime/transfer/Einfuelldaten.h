#pragma once

#include "rules/runtime/transfer/IQuelldatenart.h"
#include "rules/runtime/transfer/ZuordnungsErgebnis.h"

#include <optional>

namespace ombrelrules_45_0 {

class IDaten;
class IErgebnis;
class ILogger;

// Pre-filling goes in two steps: the caller asks which target fields matter, and passes their values with the source's.

/// The target fields that the definitions need which read a field of `daten`, each once. They belong to `quelle`.
/// There is no answer when no definition reads one, and an empty one when the source's rules find a wrong value.
/// Their findings go to `ergebnis`; `logger` may be null.
std::optional<IdentifierMenge> ermittleBenoetigteZielFelder(const IQuelldatenart& quelle, const IDaten& daten,
                                                            IErgebnis& ergebnis, ILogger* logger);

/// One list of assignments for each definition that makes any. Throws std::runtime_error for a value on either side
/// that its own field does not accept, and for one that its target cannot take.
std::vector<Zuordnungen> ermittleEinfuelldaten(const IQuelldatenart& quelle, const IdentifierWerte& quellWerte,
                                               const IdentifierWerte& zielWerte);

} // namespace ombrelrules_45_0
