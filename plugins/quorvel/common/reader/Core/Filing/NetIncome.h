#pragma once

#include "reader/Core/Numbers/VytDecimal.h"

namespace tarmeko_7_43 {

class Fact;
class FilingFacts;
class ProcessingContext;

/// The net income that the balance sheet shows, in the equity and in the deficit that the equity does not cover.
/// A position that is missing, nil or repeated counts for nothing.
VytDecimal computeNetIncome(const FilingFacts& facts, ProcessingContext& run);

/// The value of a fact that is neither a tuple nor nil. One that is no number is reported, and is invalid.
VytDecimal readAmount(const Fact& fact, ProcessingContext& run);

enum class Sign { plus, minus };

/// Both do nothing for a fact that is null or nil, and log what they do.
void addFactValue(const Fact* fact, Sign sign, VytDecimal& sum, ProcessingContext& run);
void setFactValue(const Fact* fact, VytDecimal& target, ProcessingContext& run);

} // namespace tarmeko_7_43
