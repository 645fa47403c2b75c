/*
 * Reads index lists from text and hashes them for use as keys of unordered containers.
 */
#include "rules/runtime/boundary/Indices.h"

#include "rules/runtime/text/Hash.h"
#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast.hpp>

namespace ombrelrules_45_0 {

Indices parseIndizes(std::string_view text) {
    Indices indices;
    // One unreadable piece discards the whole list, since the exception leaves before the return.
    for (const std::string& piece : split(text, ','))
        indices.push_back(boost::lexical_cast<std::int32_t>(piece));
    return indices;
}

std::size_t IndexVectorHash::operator()(std::span<const std::int32_t> indices) const {
    // An empty list hashes to this seed, 0.
    std::uint64_t seed = 0;
    for (const std::int32_t index : indices)
        hashCombine(seed, fnv1a(index));
    return seed;
}

} // namespace ombrelrules_45_0
