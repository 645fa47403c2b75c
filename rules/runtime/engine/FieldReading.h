#pragma once

#include "rules/runtime/data/StoredValue.h"

#include <string>
#include <string_view>
#include <variant>

namespace ombrelrules_45_0 {

enum class FeldStatus : std::int32_t {
    werthaltig = 0,
    leer = 1,
    nichtRelevant = 2, ///< Neither filled nor empty; see Relevance.h.
};

/// A value as rules tell it from others: a number by its value, anything else by its text, which is borrowed.
using ComparableValue = std::variant<std::string_view, RationalNumber>;

struct ComparableValueHash {
    std::size_t operator()(const ComparableValue& value) const {
        const auto* number = std::get_if<RationalNumber>(&value);
        return number ? number->hash() : std::hash<std::string_view>()(std::get<std::string_view>(value));
    }
};

/// What a rule sees of one field instance. It borrows from the store, and from what it was read through.
class FieldReading {
public:
    /// `value` is null when the store has none.
    FieldReading(const std::string& name, const std::string& column, bool relevant, const StoredValue* value)
        : m_name(name), m_column(column), m_value(relevant ? value : nullptr),
          m_status(!relevant ? FeldStatus::nichtRelevant
                   : value   ? FeldStatus::werthaltig
                             : FeldStatus::leer) {}

    const std::string& getName() const { return m_name; }

    FeldStatus getStatus() const { return m_status; }
    bool isFilled() const { return m_status == FeldStatus::werthaltig; }
    bool isEmpty() const { return m_status == FeldStatus::leer; }
    bool isRelevant() const { return m_status != FeldStatus::nichtRelevant; }

    /// Unless the instance is filled, these give the empty text, 0 and not-a-date-time. The text belongs to the store.
    const std::string& getText() const { return m_value ? m_value->getText(m_column) : noText(); }
    RationalNumber getNumber() const { return m_value ? m_value->getNumber(m_column) : nullRational; }
    Zeitpunkt getDate(std::int32_t referenceYear) const {
        return m_value ? m_value->getDate(referenceYear) : Zeitpunkt();
    }
    ComparableValue getComparable(bool asNumber) const {
        return asNumber ? ComparableValue(getNumber()) : ComparableValue(std::string_view(getText()));
    }

private:
    const std::string& m_name;
    const std::string& m_column;
    const StoredValue* m_value;
    FeldStatus m_status;
};

} // namespace ombrelrules_45_0
