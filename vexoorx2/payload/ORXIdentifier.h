#pragma once

#include "rules/runtime/boundary/IIdentifier.h"
#include "vexo/IPrintIdentifier.h"

#include <compare>

namespace ombrelrules_45_0 {
class IMetaDatenartVZApp;
}

namespace vexo::orx2 {

namespace iface = plugin2::iface;
namespace rules = ombrelrules_45_0;

/// The key of one field instance in a payload block: the field's path, one index a level, and the sub-area.
/// There is always at least one index; whatever would leave none throws std::invalid_argument.
class ORXIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
public:
    /// How many indices the first occurrence of a field has. All of them are 1.
    enum class FirstOccurrence { twoIndices, indexPerLevel };

    /// An empty key with the indices 1, 1.
    ORXIdentifier() = default;
    ORXIdentifier(std::string key, rules::Indices indices, std::int32_t usb = rules::noUsb);
    ORXIdentifier(const std::string& key, FirstOccurrence shape);
    /// The first occurrence of a field of the rule set, under its path. Throws as `getFeldPfadName` does.
    ORXIdentifier(const std::string& feld, const rules::IMetaDatenartVZApp& meta);
    explicit ORXIdentifier(const rules::IIdentifier& other);
    /// Null gives the default identifier.
    explicit ORXIdentifier(const rules::IIdentifier* other);

    ORXIdentifier& operator=(const rules::IIdentifier& other) { return *this = ORXIdentifier(other); }

    const std::string& getName() const override { return m_key; }
    const rules::Indices& getIndizes() const override { return m_indices; }
    std::int32_t getUsb() const override { return m_usb; }
    std::unique_ptr<rules::IIdentifier> clone() const override;
    /// Always "DEFAULT".
    const std::string& getDefaultKey() const override;

    /// Throws std::invalid_argument when there are none.
    static void pruefeIndizes(const rules::Indices& indices);

private:
    std::string m_key;
    rules::Indices m_indices{1, 1};
    std::int32_t m_usb = rules::noUsb;
};

/// By key, then by sub-area, then by indices.
std::strong_ordering operator<=>(const rules::IIdentifier& left, const rules::IIdentifier& right);
bool operator==(const rules::IIdentifier& left, const rules::IIdentifier& right);

} // namespace vexo::orx2
