#pragma once

#include "rules/runtime/values/ORXValue.h"
#include "rules/runtime/values/Zeiteinheit.h"
#include "rules/runtime/values/Zeitpunkt.h"

namespace ombrelrules_45_0 {

class ORXRationalNumber;

/// A date value of a rule. An invalid operand makes every result `ungueltigesDatum`, an uncertain one uncertain.
class ORXDate final : public ORXValue {
public:
    explicit ORXDate(Zeitpunkt datum, bool unsicher = false, bool ungueltig = false)
        : m_datum(datum), m_unsicher(unsicher), m_ungueltig(ungueltig) {}

    /// `datum` plus the whole part of `anzahl` units. Throws std::out_of_range when that leaves the calendar.
    ORXDate(const ORXDate& datum, const ORXRationalNumber& anzahl, Zeiteinheit einheit);

    static ORXDate ungueltigesDatum() { return ORXDate({}, false, true); }

    /// Where only one of the two has a value, that is the result.
    static ORXDate max(const ORXDate& a, const ORXDate& b);
    static ORXDate min(const ORXDate& a, const ORXDate& b);

    Zeitpunkt getDatum() const { return m_datum; }
    bool istUngueltig() const override { return m_ungueltig; }
    bool istUnsicher() const override { return m_unsicher; }
    bool hatWert() const override { return !m_datum.is_not_a_date_time(); }

    ORXDate alsUnsicher() const { return ORXDate(m_datum, true, m_ungueltig); }

    /// Identity and order for containers: the flags take part, and a missing date comes last. Rules compare with
    /// `vergleicheDatum`.
    bool operator==(const ORXDate& other) const;
    bool operator<(const ORXDate& other) const;

private:
    Zeitpunkt m_datum;
    bool m_unsicher;
    bool m_ungueltig;
};

} // namespace ombrelrules_45_0
