/*
 * Holds named values that are empty, text or a whole number, and writes them as text. Adding under
 * an existing name replaces the value, so merging lets the other map win.
 */
#include "vexo/print2/SimplyTypedMap.h"

#include <ostream>

namespace vexo::print2 {

void EntryMap::addEntry(std::string_view name, Value value) {
    m_entries.insert_or_assign(std::string(name), std::move(value));
}

void EntryMap::addModifyEntries(const EntryMap& other) {
    for (const auto& [name, value] : other.m_entries)
        addEntry(name, value);
}

// The pointer leads into the map's own storage and must not outlive the map.
const EntryMap::Value* EntryMap::findEntry(std::string_view name) const {
    const auto entry = m_entries.find(name);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

void EntryMap::dump(std::ostream& out) const {
    for (const auto& [name, value] : m_entries)
        out << name << " = " << toText(value) << '\n';
}

std::string toText(const EntryMap::Value& value) {
    struct Writer {
        // An entry without a value becomes empty text, so dump still lists its name.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
    };
    return std::visit(Writer(), value);
}

} // namespace vexo::print2
