#pragma once

#include "rules/runtime/values/ORXDate.h"
#include "rules/runtime/values/ORXRationalNumber.h"
#include "rules/runtime/values/ORXString.h"

#include <algorithm>
#include <optional>
#include <set>

// A combiner folds the values of field instances into one aggregate, and turns the instances that gave no value into
// the uncertainty of the result. It has
//
//     Value                              what it reads from a field
//     add(value, negativErlaubt)         folds in one instance; the flag says whether its field takes a minus sign
//     markiereFehlend(negativErlaubt)    notes that instances were passed over
//     getErgebnis(filtered)              the aggregate; the flag says whether a filter chose the instances
//     getLeerwert()                      what stands for an aggregate that cannot be computed

namespace ombrelrules_45_0 {

/// `Policy` folds two numbers, and says in which direction a missing one could move the result.
template <class Policy>
class NumberCombiner {
public:
    using Value = ORXRationalNumber;

    void add(const Value& value, bool negativErlaubt) {
        const bool standsForEmptyField = value.getWert() == 0 && (value.istUngueltig() || value.istUnsicher());
        if (standsForEmptyField)
            markiereFehlend(negativErlaubt);
        else
            kombiniere(value);
    }

    void kombiniere(const Value& value) { m_wert = m_wert ? Policy::combine(*m_wert, value) : value; }

    void markiereFehlend(bool negativErlaubt) {
        m_fehlend = true;
        m_mayBeSmaller |= Policy::missingMayLower(negativErlaubt, m_wert.has_value());
    }

    Value getErgebnis(bool filtered) const {
        Value wert = m_wert.value_or(Value(nullRational));
        if (!filtered && !m_fehlend)
            return wert;
        const bool unknown = filtered || !m_wert;
        return {wert.getWert(),
                {.obenUnsicher = unknown || Policy::missingMayRaise, .untenUnsicher = unknown || m_mayBeSmaller}};
    }

    static Value getLeerwert() { return Value::ungueltigeZahl(); }

private:
    std::optional<Value> m_wert;
    bool m_fehlend = false;
    bool m_mayBeSmaller = false;
};

/// `Policy` picks one of two dates.
template <class Policy>
class DateCombiner {
public:
    using Value = ORXDate;

    void add(const Value& value, bool) { kombiniere(value); }
    void kombiniere(const Value& value) { m_wert = Policy::combine(m_wert, value); }
    void markiereFehlend(bool) { m_fehlend = true; }
    Value getErgebnis(bool filtered) const { return filtered || m_fehlend ? m_wert.alsUnsicher() : m_wert; }
    static Value getLeerwert() { return Value::ungueltigesDatum(); }

private:
    Value m_wert{Zeitpunkt()};
    bool m_fehlend = false;
};

struct Sum {
    static auto combine(const auto& a, const auto& b) { return a + b; }
    static constexpr bool missingMayRaise = true;
    static bool missingMayLower(bool negativErlaubt, bool /*afterFirstValue*/) { return negativErlaubt; }
};

struct Maximum {
    template <class Value>
    static Value combine(const Value& a, const Value& b) {
        return Value::max(a, b);
    }
    static constexpr bool missingMayRaise = true;
    static bool missingMayLower(bool, bool) { return false; }
};

struct Minimum {
    template <class Value>
    static Value combine(const Value& a, const Value& b) {
        return Value::min(a, b);
    }
    static constexpr bool missingMayRaise = false;
    static bool missingMayLower(bool, bool) { return true; }
};

struct First {
    static auto combine(const auto& a, const auto&) { return a; }
    static constexpr bool missingMayRaise = false;
    static bool missingMayLower(bool /*negativErlaubt*/, bool afterFirstValue) { return !afterFirstValue; }
};

/// The combiner of a minimum or a maximum, for numbers or for dates.
template <class Value, class Policy>
using ExtremeCombiner = std::conditional_t<std::same_as<Value, ORXDate>, DateCombiner<Policy>, NumberCombiner<Policy>>;

template <class Value>
class FirstValueCombiner;

template <>
class FirstValueCombiner<ORXRationalNumber> : public NumberCombiner<First> {};

template <>
class FirstValueCombiner<ORXDate> {
public:
    using Value = ORXDate;

    void add(const Value& value, bool) {
        if (!m_wert.hatWert())
            m_wert = Value(value.getDatum(), m_wert.istUnsicher() || value.istUnsicher(),
                           m_wert.istUngueltig() || value.istUngueltig());
    }
    void markiereFehlend(bool) { m_fehlend = true; }
    Value getErgebnis(bool filtered) const {
        if (m_wert.istUngueltig())
            return getLeerwert();
        return filtered || (m_fehlend && !m_wert.hatWert()) ? m_wert.alsUnsicher() : m_wert;
    }
    static Value getLeerwert() { return Value::ungueltigesDatum(); }

private:
    Value m_wert{Zeitpunkt()};
    bool m_fehlend = false;
};

template <>
class FirstValueCombiner<ORXString> {
public:
    using Value = ORXString;

    void add(const Value& value, bool) {
        if (!m_wert.hatWert() && value.hatWert())
            m_wert = value;
    }
    void markiereFehlend(bool) {}
    Value getErgebnis(bool) const { return m_wert; }
    static Value getLeerwert() { return Value::nichtAnwendbar(); }

private:
    Value m_wert = Value::leererString();
};

template <class T>
class NumberOfDifferentValuesCombiner {
public:
    using Value = T;

    void add(const Value& value, bool) {
        if (value.hatWert())
            m_werte.insert(value);
        else
            m_fehlend = true;
    }
    void markiereFehlend(bool) { m_fehlend = true; }
    ORXRationalNumber getErgebnis(bool filtered) const {
        const bool mayBeFewer = filtered || std::ranges::any_of(m_werte, &Value::istUnsicher);
        return {m_werte.size(),
                {.ungueltig = std::ranges::any_of(m_werte, &Value::istUngueltig),
                 .obenUnsicher = mayBeFewer || m_fehlend,
                 .untenUnsicher = mayBeFewer}};
    }
    static ORXRationalNumber getLeerwert() { return ORXRationalNumber::ungueltigeZahl(); }

private:
    std::set<Value> m_werte;
    bool m_fehlend = false;
};

} // namespace ombrelrules_45_0
