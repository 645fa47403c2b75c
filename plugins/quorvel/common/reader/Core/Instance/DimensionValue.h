#pragma once

#include "reader/Core/Instance/Context.h"
#include "reader/Core/Instance/Unit.h"

#include <compare>
#include <string>
#include <variant>

namespace tarmeko_7_43 {

/// Where a fact stands on one axis: at a unit, an explicit member or the text of a typed member. In a pattern it may
/// also be the wildcard.
class DimensionValue {
public:
    /// The wildcard.
    DimensionValue() = default;
    DimensionValue(QualifiedName member) : m_value(std::move(member)) {}
    explicit DimensionValue(std::u16string typedText) : m_value(std::move(typedText)) {}
    /// The unit must outlive the value. One without measures counts as an empty typed member.
    explicit DimensionValue(const Unit& unit);
    explicit DimensionValue(const Context::DimensionMember& member);

    bool isWildcard() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isExplicitMember() const { return std::holds_alternative<QualifiedName>(m_value); }

    /// Each is empty, or null, for a value of another kind.
    const QualifiedName& getMember() const;
    std::u16string_view getTypedText() const;
    const Unit* getUnit() const;

    /// As `==`, but an empty typed member also equals the wildcard and every unit; not the other way round.
    bool equals(const DimensionValue& other) const;
    /// By kind, which is the wildcard, units, explicit members, typed members; then by value.
    friend std::strong_ordering operator<=>(const DimensionValue&, const DimensionValue&) = default;

    /// The member as "{namespace}name", the typed text or the unit's id; empty for the wildcard.
    std::u16string toString() const;

private:
    /// Compares as the unit does.
    struct UnitRef {
        const Unit* unit;

        std::strong_ordering operator<=>(const UnitRef& other) const { return *unit <=> *other.unit; }
        bool operator==(const UnitRef& other) const { return *unit == *other.unit; }
    };

    std::variant<std::monostate, UnitRef, QualifiedName, std::u16string> m_value;
};

} // namespace tarmeko_7_43
