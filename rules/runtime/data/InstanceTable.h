#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/data/StoredValue.h"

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

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const InstanceKey& key) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const InstanceKey& a, const InstanceKey& b) const;
    };
};

/// All that the formal check found out about one field or group instance.
struct InstanceRecord {
    std::optional<StoredValue> value;
    bool excluded = false;
    bool enclosesExcluded = false;

    bool isExcluded(bool withModellDV) const { return excluded || (withModellDV && enclosesExcluded); }
};

using InstanceTable = std::unordered_map<RtInternalIdentifier, InstanceRecord, InstanceKey::Hash, InstanceKey::Equal>;

} // namespace ombrelrules_45_0
