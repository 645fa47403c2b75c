#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <cstddef>

namespace ombrelrules_45_0 {

/// The entries [from, to) of `source`, as far as it has them.
Indices subVector(const Indices& source, std::size_t from, std::size_t to);

/// Makes `target` the entries [from, to) of `source`, with 0 for those past its end; empty when `from` is its size.
/// Throws std::invalid_argument when `from` lies behind `to` or behind the end.
void copySubVector(const Indices& source, std::size_t from, std::size_t to, Indices& target);

/// Whether two index vectors are equally long, reach `position` and agree from there to their end.
bool indizesGleichAb(const Indices& a, const Indices& b, std::size_t position);

} // namespace ombrelrules_45_0
