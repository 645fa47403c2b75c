#pragma once

#include "rules/runtime/boundary/Indices.h"
#include "rules/runtime/boundary/SemanticIndexSpec.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace ombrelrules_45_0 {

/// The runtime's own name for one instance of a field, and the key under which its value is stored.
///
/// It may also name a column of the field's enumeration table to be read instead of the value. The column takes no part
/// in equality, order or hash. The order puts the cheap comparisons first and is not alphabetical.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb, std::string column = {},
                         SemanticIndexSpec semanticIndexSpec = {})
        : m_name(std::move(name)), m_indices(std::move(indices)), m_usb(usb), m_column(std::move(column)),
          m_semanticIndexSpec(std::move(semanticIndexSpec)) {}

    const std::string& getName() const { return m_name; }
    /// The indices of the layers below the USB.
    const Indices& getIndices() const { return m_indices; }
    std::int32_t getUsb() const { return m_usb; }
    /// The USB, followed by the indices.
    Indices getAllIndices() const;
    /// Empty for the value itself.
    const std::string& getColumn() const { return m_column; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return m_semanticIndexSpec; }

    void setUsb(std::int32_t usb) { m_usb = usb; }
    void setIndices(Indices indices) { m_indices = std::move(indices); }
    /// The same in the room that the old indices took.
    void assignIndices(std::span<const std::int32_t> indices) { m_indices.assign(indices.begin(), indices.end()); }

    /// A copy in which the semantic index has been resolved to the repetition `value` at `position`.
    RtInternalIdentifier withIndex(std::size_t position, std::int32_t value) const;
    std::unique_ptr<RtInternalIdentifier> cloneOnHeap() const;

    bool operator==(const RtInternalIdentifier& other) const { return (*this <=> other) == 0; }
    std::weak_ordering operator<=>(const RtInternalIdentifier& other) const;
    std::uint64_t hash() const;

private:
    std::string m_name;
    Indices m_indices;
    std::int32_t m_usb;
    std::string m_column;
    SemanticIndexSpec m_semanticIndexSpec;
};

/// Appends the USB and then the indices.
void haengeAlleIndizesAn(const RtInternalIdentifier& identifier, Indices& indices);
/// Throws std::out_of_range for an identifier without indices.
std::int32_t letzterIndex(const RtInternalIdentifier& identifier);
bool istAbsoluterName(const RtInternalIdentifier& identifier);

} // namespace ombrelrules_45_0

template <>
struct std::hash<ombrelrules_45_0::RtInternalIdentifier> {
    std::size_t operator()(const ombrelrules_45_0::RtInternalIdentifier& identifier) const { return identifier.hash(); }
};
