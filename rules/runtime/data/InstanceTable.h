#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/data/StoredValue.h"

#include <boost/container/small_vector.hpp>

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace ombrelrules_45_0 {

/// The address of a field instance, borrowed, so that a lookup need not build an identifier.
struct InstanceKey {
    std::string_view name;
    std::span<const std::int32_t> indices;
    std::int32_t usb;

    InstanceKey(std::string_view name, std::span<const std::int32_t> indices, std::int32_t usb)
        : name(name), indices(indices), usb(usb) {}
    /// A semantic index is not part of the address; it has to be resolved before.
    InstanceKey(const RtInternalIdentifier& identifier)
        : InstanceKey(identifier.getName(), identifier.getIndices(), identifier.getUsb()) {}
};

/// All that the formal check found out about one field or group instance.
struct InstanceRecord {
    std::optional<StoredValue> value;
    bool excluded = false;
    bool enclosesExcluded = false;

    bool isExcluded(bool withModellDV) const { return excluded || (withModellDV && enclosesExcluded); }
};

/// The records of a run, kept name by name: rules ask for one field in row after row, and often for one that the data
/// lack altogether. A record stays where it is for the life of the table.
class InstanceTable {
public:
    /// Null when there is none.
    const InstanceRecord* find(const InstanceKey& key) const;
    /// Adds a blank record when there is none.
    InstanceRecord& operator[](const InstanceKey& key);

    /// Calls `visit(name, indices, usb)` for each instance that has a value, in no particular order.
    void forEachFilled(auto visit) const {
        for (const auto& [name, records] : m_recordsByName)
            for (const auto& entry : records) // Unbound: clang-tidy 16 crashes on a binding here.
                if (entry.second.value)
                    visit(name, entry.first.indices, entry.first.usb);
    }

private:
    // Moving a small_vector of integers cannot throw, whichever storage it uses.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    struct Place {
        boost::container::small_vector<std::int32_t, 4> indices;
        std::int32_t usb;

        explicit Place(const InstanceKey& key) : indices(key.indices.begin(), key.indices.end()), usb(key.usb) {}
        bool operator==(const Place&) const = default;
    };

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
        std::size_t operator()(const Place& place) const noexcept;
    };

    using Records = std::unordered_map<Place, InstanceRecord, Hash>;
    std::unordered_map<std::string, Records, Hash, std::equal_to<>> m_recordsByName;
};

} // namespace ombrelrules_45_0
