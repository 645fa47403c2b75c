#pragma once

namespace tarmeko_7_43 {

/// What a map of pointers holds for the key; null if it holds nothing.
template <class Map, class Key>
typename Map::mapped_type findOrNull(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

} // namespace tarmeko_7_43
