/*
 * Copies and compares tails and slices of index vectors, with bounds that may reach past the end.
 */
#include "rules/runtime/data/SubVector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ombrelrules_45_0 {

Indices subVector(const Indices& source, std::size_t from, std::size_t to) {
    const std::size_t end = std::min(to, source.size());
    // For {4, 5, 6}, from 1 and to 5 the end is cut to 3 and the result is {5, 6}.
    return from < end ? Indices(source.begin() + from, source.begin() + end) : Indices();
}

void copySubVector(const Indices& source, std::size_t from, std::size_t to, Indices& target) {
    if (from > source.size() || from > to)
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    target = subVector(source, from, to);
    // Fills up to the requested length: {4, 5, 6} with 1 and 5 gives {5, 6, 0, 0}. A slice that
    // starts at the end stays empty.
    if (!target.empty())
        target.resize(to - from);
}

// Two empty vectors do not match, as no position lies within them.
bool indizesGleichAb(const Indices& a, const Indices& b, std::size_t position) {
    return a.size() == b.size() && position < a.size() &&
           std::equal(a.begin() + position, a.end(), b.begin() + position);
}

} // namespace ombrelrules_45_0
