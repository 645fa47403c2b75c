#pragma once

#include "reader/Core/Extraction/ConceptValues.h"
#include "reader/Core/Extraction/RowRegister.h"

#include <span>

/// What follows from the shareholder tuples. The context must hold the filing object.
namespace tarmeko_7_43 {

/// Reports each share key that is no fraction or exceeds one. If there are usable keys and they stay below one, hands
/// back their exact sum and a mark that says so. A partner counts only with one numerator and one denominator.
void checkPartnerShareKeySums(const FieldWriter& writer, ProcessingContext& context);

/// Reports each share-key tuple that is nil and empty.
void checkNilShareDivideKeys(ProcessingContext& context);

/// The row of each partner's id among the values, under the key by which the equity table refers to that partner.
RowRegister extractPartnerKeyFacts(std::span<const CollectedValue> values, const ProcessingContext& context);

} // namespace tarmeko_7_43
