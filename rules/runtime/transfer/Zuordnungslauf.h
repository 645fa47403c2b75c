#pragma once

#include "rules/runtime/transfer/IQuelldatenart.h"
#include "rules/runtime/transfer/ZuordnungsErgebnis.h"

namespace ombrelrules_45_0 {

/// The assignments that one definition makes from the candidates that its source data kind has named.
///
/// Throws std::runtime_error for a value that its target cannot take, and std::out_of_range when the definition lacks
/// an alternative, a target group or an index that is asked for.
Zuordnungen fuehreZuordnungAus(const ZuordnungsDefinition& definition, const ZuordnungsKandidaten& kandidaten,
                               const Datenbestand& quelle, const Datenbestand& ziel);

} // namespace ombrelrules_45_0
