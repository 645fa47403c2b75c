#pragma once

#include "rules/runtime/checking/FormalerFehlerId.h"
#include "rules/runtime/dates/TeilbekanntesDatum.h"

namespace ombrelrules_45_0 {

/// What is wrong with the way in which a date marks its open parts, or `keinFehler`.
/// Throws std::runtime_error for a number that is no `TeilBekanntArt`.
FormalerFehlerId pruefeTeilbekanntheit(const DatumMitFormat& datum, TeilBekanntArt art);

} // namespace ombrelrules_45_0
