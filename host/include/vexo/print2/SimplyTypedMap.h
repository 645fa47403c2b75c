#pragma once

#include "vexo/print2/BaseObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vexo::print2 {

/// Values by name. A later value replaces an earlier one of the same name.
class VEXO_API EntryMap : public BaseObject {
public:
    /// An entry may be there without a value.
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::uint32_t>;
    using Entries = std::map<std::string, Value, std::less<>>;

    void addEntry(std::string_view name, Value value);
    void addModifyEntries(const EntryMap& other);

    /// Null when there is none.
    virtual const Value* findEntry(std::string_view name) const;
    bool hasEntry(std::string_view name) const { return findEntry(name) != nullptr; }

    /// Its own entries, in the order of their names.
    const Entries& getEntries() const { return m_entries; }
    std::size_t getSize() const { return m_entries.size(); }

    void dump(std::ostream& out) const override;

private:
    Entries m_entries;
};

/// An entry's value as it is printed.
VEXO_API std::string toText(const EntryMap::Value& value);

/// Typed variables. A getter gives null for a variable that is missing or of another type.
class VEXO_API SimplyTypedMap : public EntryMap {
public:
    void setStringVariable(std::string_view name, std::string_view value) { addEntry(name, std::string(value)); }
    void setIntVariable(std::string_view name, std::int32_t value) { addEntry(name, value); }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) { addEntry(name, value); }

    std::optional<std::string> getStringVariable(std::string_view name) const { return get<std::string>(name); }
    std::optional<std::int32_t> getIntVariable(std::string_view name) const { return get<std::int32_t>(name); }
    std::optional<std::uint32_t> getUnsignedVariable(std::string_view name) const { return get<std::uint32_t>(name); }

private:
    template <typename T>
    std::optional<T> get(std::string_view name) const {
        const T* value = std::get_if<T>(findEntry(name));
        return value ? std::optional<T>(*value) : std::nullopt;
    }
};

} // namespace vexo::print2
