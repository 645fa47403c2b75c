#pragma once

#include "rules/runtime/values/ORXValue.h"
#include "rules/runtime/values/RationalNumber.h"
#include "rules/runtime/values/Zeiteinheit.h"

#include <compare>
#include <cstdint>
#include <string_view>

namespace ombrelrules_45_0 {

class ORXDate;
class ORXString;

/// A number value of a rule. Its uncertainty has a direction, which arithmetic carries forward: an empty field that
/// takes no minus sign is a 0 that may only be larger, so a sum with it can still be compared in one direction.
///
/// `istUngueltig` says that a field does not apply. That is independent of an invalid `RationalNumber`, which comes
/// from an overflow or a division by zero and makes every result `fehlerZahl`.
class ORXRationalNumber final : public ORXValue {
public:
    struct Flags {
        bool ungueltig = false;
        bool obenUnsicher = false;  ///< The true value may be larger.
        bool untenUnsicher = false; ///< The true value may be smaller.
        bool leer = false;
    };

    explicit ORXRationalNumber(RationalNumber wert) : m_wert(wert) {}
    ORXRationalNumber(RationalNumber wert, Flags flags) : m_wert(wert), m_flags(flags) {}
    explicit ORXRationalNumber(std::string_view text) : m_wert(text) {}

    /// The number in a field's text; 0 with the text's flags when it is uncertain or invalid. `negativErlaubt` is the
    /// answer of the field's format, `IFormatDefinition::erlaubtNegativeWerte`.
    explicit ORXRationalNumber(const ORXString& text, bool negativErlaubt = true);

    /// The whole units from `von` to `bis`; 0 when either has no value.
    ORXRationalNumber(const ORXDate& von, const ORXDate& bis, Zeiteinheit einheit);
    /// One component of a date, such as its month; 0 when it has no value.
    ORXRationalNumber(const ORXDate& datum, Zeiteinheit einheit);

    static ORXRationalNumber leereZahl() { return {0, {.obenUnsicher = true, .untenUnsicher = true, .leer = true}}; }
    static ORXRationalNumber ungueltigeZahl() { return {0, {.ungueltig = true}}; }
    static ORXRationalNumber fehlerZahl() { return ORXRationalNumber(RationalNumber::ungueltig()); }

    const RationalNumber& getWert() const { return m_wert; }
    Flags getFlags() const { return m_flags; }
    bool istObenUnsicher() const { return m_flags.obenUnsicher; }
    bool istUntenUnsicher() const { return m_flags.untenUnsicher; }
    bool istUngueltig() const override { return m_flags.ungueltig; }
    bool istUnsicher() const override { return m_flags.obenUnsicher || m_flags.untenUnsicher; }
    bool hatWert() const override { return !m_flags.leer; }

    ORXRationalNumber operator+(const ORXRationalNumber& other) const;
    ORXRationalNumber operator-(const ORXRationalNumber& other) const;
    ORXRationalNumber operator*(const ORXRationalNumber& other) const;
    ORXRationalNumber operator/(const ORXRationalNumber& other) const;

    /// On a tie, `b` is taken.
    static ORXRationalNumber max(const ORXRationalNumber& a, const ORXRationalNumber& b);
    static ORXRationalNumber min(const ORXRationalNumber& a, const ORXRationalNumber& b);

    ORXRationalNumber betrag() const;
    /// The result always has a value, also that of an empty number.
    ORXRationalNumber runde(std::int32_t kommastellen, Rundungsmodus modus) const;
    /// Throws DivisionByZero for an invalid `RationalNumber`.
    std::int64_t ganzzahl() const { return m_wert.ganzzahl(); }

    /// These ignore the flags. Rules compare with `vergleicheZahl`.
    std::partial_ordering operator<=>(const ORXRationalNumber& other) const { return m_wert <=> other.m_wert; }
    bool operator==(const ORXRationalNumber& other) const { return m_wert == other.m_wert; }
    bool operator!=(const ORXRationalNumber& other) const { return m_wert != other.m_wert; }

private:
    RationalNumber m_wert;
    Flags m_flags;
};

} // namespace ombrelrules_45_0
