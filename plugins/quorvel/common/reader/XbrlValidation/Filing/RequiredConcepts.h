#pragma once

#include "reader/Core/Taxonomy/Concept.h"

namespace tarmeko_7_43 {

struct CheckedFiling;

/// Of the concepts that are marked "Mussfeld", those that are demanded of this kind of filing.
ConceptSet selectRequiredConcepts(const CheckedFiling& filing);

} // namespace tarmeko_7_43
