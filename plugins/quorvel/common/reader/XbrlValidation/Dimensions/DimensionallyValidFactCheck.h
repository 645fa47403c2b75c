#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

/// A fact whose concept has hypercubes satisfies those of at least one relationship set: its context lies within
/// each `all` hypercube, and outside each `notAll` one.
///
/// In a filing, a context that holds more than a closed hypercube allows is reported too, once for every fact and
/// hypercube.
void checkDimensionallyValidFacts(const Instance& instance, ProcessingContext& context);

} // namespace tarmeko_7_43
