#pragma once

#include "reader/Core/Instance/DimensionValue.h"

#include <compare>
#include <initializer_list>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

/// Where a fact stands in a table: its concept, its unit and its value in each dimension of its context. The period
/// is no part of it. With wildcards among their values, coordinates are a pattern:
///
///     FactCoordinates{{FactCoordinates::conceptAxis(), yearEndSum}, {FactCoordinates::unitAxis()}, {partnerKey}}
class FactCoordinates {
public:
    struct Entry {
        QualifiedName axis;
        DimensionValue value{};

        friend std::strong_ordering operator<=>(const Entry&, const Entry&) = default;
    };

    enum class Wildcards { shown, leftOut };

    /// The two axes that are no dimensions: "Primaerdimension" and "Unit".
    static const QualifiedName& conceptAxis();
    static const QualifiedName& unitAxis();

    FactCoordinates() = default;
    /// Of two entries for one axis the first stays.
    FactCoordinates(std::initializer_list<Entry> entries);
    /// A fact without a unit lacks that axis, and one without a context has no dimensions.
    explicit FactCoordinates(const Fact& fact);

    /// An axis that is already bound keeps its value.
    FactCoordinates& addDimensionValue(const QualifiedName& axis, DimensionValue value = {});
    /// Binds the axis, in place of any value that it has.
    FactCoordinates& setDimensionValue(const QualifiedName& axis, DimensionValue value);

    bool hasAxis(const QualifiedName& axis) const { return find(axis) != nullptr; }
    /// The wildcard for an axis that is not bound.
    const DimensionValue& getValue(const QualifiedName& axis) const;

    /// The entries, in the order of their axes.
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Whether `concrete` has exactly the axes of this pattern, and its values wherever those are no wildcards.
    /// Throws `std::runtime_error` when a value of the pattern meets a wildcard.
    bool matches(const FactCoordinates& concrete) const;
    /// Whether these have at least as many axes as `other`, and the same values on those that both have.
    bool agreesWith(const FactCoordinates& other) const;

    /// The axes of `pattern` with the values that they have here.
    FactCoordinates restrictTo(const FactCoordinates& pattern) const;
    FactCoordinates toWildcard() const { return FactCoordinates().restrictTo(*this); }

    /// "<Unit='EUR', Primaerdimension='{ns}item', {ns}dimension='{ns}member'>". Findings leave the wildcards out.
    std::u16string toString(Wildcards wildcards = Wildcards::leftOut) const;

    /// Entry by entry: by axis, then by value.
    friend std::strong_ordering operator<=>(const FactCoordinates&, const FactCoordinates&) = default;

private:
    const DimensionValue* find(const QualifiedName& axis) const;

    std::vector<Entry> m_entries;
};

} // namespace tarmeko_7_43
