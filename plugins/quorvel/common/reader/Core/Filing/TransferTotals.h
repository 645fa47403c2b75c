#pragma once

#include "reader/Core/Numbers/VytDecimal.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <map>

namespace tarmeko_7_43 {

class Concept;
class Fact;
class ResultHandler;
class Tarmeko;
class Unit;

/// By how much the transfer changes one position.
struct TransferTotal {
    const Concept& target;
    const Fact& nameFact; ///< Where the first entry for the position names it.
    const Unit* unit;     ///< That of the first amount; may be null.
    VytDecimal sum = {};  ///< Invalid if an amount cannot be read.
};

using TransferTotals = std::map<QualifiedName, TransferTotal>;

/// Sums the filing's transfer entries by the position that they name. A faulty entry is reported and left out.
TransferTotals sumTransferEntries(const Tarmeko& filing, const ResultHandler& results);

} // namespace tarmeko_7_43
