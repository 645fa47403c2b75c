/*
 * Stores records in two steps, first by name and then by indices and USB, so a name without data
 * ends a lookup before any place is built.
 */
#include "rules/runtime/data/InstanceTable.h"

namespace ombrelrules_45_0 {

const InstanceRecord* InstanceTable::find(const InstanceKey& key) const {
    const auto named = m_recordsByName.find(key.name);
    if (named == m_recordsByName.end())
        return nullptr;
    const auto placed = named->second.find(Place(key));
    return placed == named->second.end() ? nullptr : &placed->second;
}

InstanceRecord& InstanceTable::operator[](const InstanceKey& key) {
    // The transparent hash allows a search by string view; a string is allocated only for a new
    // name.
    auto named = m_recordsByName.find(key.name);
    if (named == m_recordsByName.end())
        named = m_recordsByName.try_emplace(std::string(key.name)).first;
    return named->second[Place(key)];
}

std::size_t InstanceTable::Hash::operator()(std::string_view name) const {
    return std::hash<std::string_view>()(name);
}

/// The last index is not scattered, so that a walk along the rows is one along the buckets.
std::size_t InstanceTable::Hash::operator()(const Place& place) const noexcept {
    constexpr std::size_t stride = 1'000'003;
    auto hash = static_cast<std::size_t>(place.usb);
    // Rows 3 and 4 under the same outer indices get hashes that differ by 1.
    for (const std::int32_t index : place.indices)
        hash = hash * stride + static_cast<std::size_t>(index);
    return hash;
}

} // namespace ombrelrules_45_0
