#include "rules/runtime/data/InstanceTable.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {

std::size_t InstanceKey::Hash::operator()(const InstanceKey& key) const {
    std::size_t seed = std::hash<std::string_view>()(key.name);
    boost::hash_combine(seed, key.usb);
    boost::hash_range(seed, key.indices.begin(), key.indices.end());
    return seed;
}

bool InstanceKey::Equal::operator()(const InstanceKey& a, const InstanceKey& b) const {
    return a.usb == b.usb && std::ranges::equal(a.indices, b.indices) && a.name == b.name;
}

} // namespace ombrelrules_45_0
