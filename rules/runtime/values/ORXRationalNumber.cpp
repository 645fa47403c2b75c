/*
 * Carries flags through number arithmetic. Each operator computes the plain value and the
 * directions of uncertainty separately and hands both to `ergebnis`, which decides about errors,
 * invalidity and emptiness in one place. Numbers from dates go through `ausDaten` instead, and
 * numbers from text set their flags directly. A new operation only has to work out its value and
 * its two directions.
 */
#include "rules/runtime/values/ORXRationalNumber.h"

#include "rules/runtime/values/ORXDate.h"
#include "rules/runtime/values/ORXString.h"
#include "rules/runtime/values/Zeitrechnung.h"

namespace ombrelrules_45_0 {
namespace {

using Zahl = ORXRationalNumber;

/// The directions in which the true value may differ.
struct Unsicherheit {
    bool oben;
    bool unten;

    Unsicherheit operator|(Unsicherheit other) const { return {oben || other.oben, unten || other.unten}; }
    // Negating a number turns "may be larger" into "may be smaller".
    Unsicherheit operator-() const { return {unten, oben}; }
};

Unsicherheit unsicherheit(const Zahl& zahl) {
    return {zahl.istObenUnsicher(), zahl.istUntenUnsicher()};
}

/// What a certain factor makes of an uncertainty.
Unsicherheit mal(Unsicherheit u, const RationalNumber& faktor) {
    // A factor of 0 removes the uncertainty, since 0 times anything is 0. An invalid factor fails
    // both comparisons and ends there too, but `ergebnis` then discards the flags.
    return faktor > 0 ? u : faktor < 0 ? -u : Unsicherheit{};
}

/// (a + u)(b + v) differs from ab by ub + va + uv.
Unsicherheit desProdukts(const RationalNumber& a, Unsicherheit u, const RationalNumber& b, Unsicherheit v) {
    // Deviations of the same sign multiply to a positive amount, those of opposite sign to a
    // negative one. Two zeros that may only be larger thus give a 0 that may only be larger,
    // although the terms ub and va vanish.
    const Unsicherheit beide{(u.oben && v.oben) || (u.unten && v.unten), (u.oben && v.unten) || (u.unten && v.oben)};
    return mal(u, b) | mal(v, a) | beide;
}

/// A divisor that may move toward zero may also cross it.
Unsicherheit desKehrwerts(const Zahl& zahl) {
    const Unsicherheit u = unsicherheit(zahl);
    // The reciprocal moves against its number: 4 that may be larger gives 1/4 that may be smaller.
    // If 4 may be smaller, 1/4 may be larger, but past zero it turns negative, so both directions
    // are set.
    return -u | Unsicherheit{zahl.getWert() < 0 && u.oben, zahl.getWert() > 0 && u.unten};
}

/// The result of an operation on `a` and `b`.
Zahl ergebnis(const Zahl& a, const Zahl& b, const RationalNumber& wert, Unsicherheit u) {
    // Comes before the flags are looked at, so a failed calculation outweighs a field that does
    // not apply. An overflow in `wert` itself shows in the value, and the next operation turns it
    // into `fehlerZahl`.
    if (a.getWert().istUngueltig() || b.getWert().istUngueltig())
        return Zahl::fehlerZahl();
    return {wert,
            {.ungueltig = a.istUngueltig() || b.istUngueltig(),
             .obenUnsicher = u.oben,
             .untenUnsicher = u.unten,
             .leer = !a.hatWert() && !b.hatWert()}};
}

Zahl ausDaten(std::int64_t wert, bool unsicher) {
    // `leer` stays false, so even the 0 that replaces a missing date counts as a value.
    return {wert, {.obenUnsicher = unsicher, .untenUnsicher = unsicher}};
}

Zahl differenz(const ORXDate& von, const ORXDate& bis, Zeiteinheit einheit) {
    if (von.istUngueltig() || bis.istUngueltig())
        return Zahl::ungueltigeZahl();
    return ausDaten(von.hatWert() && bis.hatWert() ? differenzInEinheit(von.getDatum(), bis.getDatum(), einheit) : 0,
                    von.istUnsicher() || bis.istUnsicher());
}

Zahl komponente(const ORXDate& datum, Zeiteinheit einheit) {
    if (datum.istUngueltig())
        return Zahl::ungueltigeZahl();
    return ausDaten(datum.hatWert() ? bestandteil(datum.getDatum(), einheit) : 0, datum.istUnsicher());
}

} // namespace

// Uncertain or invalid text is not parsed at all. An empty field whose format takes no minus sign
// becomes 0 that may be larger but not smaller, and it is marked `leer`.
ORXRationalNumber::ORXRationalNumber(const ORXString& text, bool negativErlaubt)
    : m_wert(text.istUngueltig() || text.istUnsicher() ? nullRational : RationalNumber(text.getWert())),
      m_flags{.ungueltig = text.istUngueltig(),
              .obenUnsicher = text.istUnsicher(),
              .untenUnsicher = text.istUnsicher() && negativErlaubt,
              .leer = !text.hatWert()} {}

ORXRationalNumber::ORXRationalNumber(const ORXDate& von, const ORXDate& bis, Zeiteinheit einheit)
    : ORXRationalNumber(differenz(von, bis, einheit)) {}

ORXRationalNumber::ORXRationalNumber(const ORXDate& datum, Zeiteinheit einheit)
    : ORXRationalNumber(komponente(datum, einheit)) {}

ORXRationalNumber ORXRationalNumber::operator+(const ORXRationalNumber& other) const {
    return ergebnis(*this, other, m_wert + other.m_wert, unsicherheit(*this) | unsicherheit(other));
}

ORXRationalNumber ORXRationalNumber::operator-(const ORXRationalNumber& other) const {
    // The subtrahend counts with its directions swapped: 5 minus a 0 that may be larger is 5 that
    // may be smaller.
    return ergebnis(*this, other, m_wert - other.m_wert, unsicherheit(*this) | -unsicherheit(other));
}

ORXRationalNumber ORXRationalNumber::operator*(const ORXRationalNumber& other) const {
    return ergebnis(*this, other, m_wert * other.m_wert,
                    desProdukts(m_wert, unsicherheit(*this), other.m_wert, unsicherheit(other)));
}

ORXRationalNumber ORXRationalNumber::operator/(const ORXRationalNumber& other) const {
    // Has to precede kehrwert() and `desKehrwerts`, which have no meaning for 0. An empty number
    // as divisor also ends here, as its value is 0.
    if (other.m_wert == 0)
        return fehlerZahl();
    return ergebnis(*this, other, m_wert / other.m_wert,
                    desProdukts(m_wert, unsicherheit(*this), other.m_wert.kehrwert(), desKehrwerts(other)));
}

ORXRationalNumber ORXRationalNumber::max(const ORXRationalNumber& a, const ORXRationalNumber& b) {
    const ORXRationalNumber& groessere = a > b ? a : b;
    // Either operand can push the maximum up, but only the larger one can let it sink. The maximum
    // of 5 and a 0 that may be larger is 5 that may be larger.
    return ergebnis(a, b, groessere.m_wert,
                    {.oben = a.istObenUnsicher() || b.istObenUnsicher(), .unten = groessere.istUntenUnsicher()});
}

ORXRationalNumber ORXRationalNumber::min(const ORXRationalNumber& a, const ORXRationalNumber& b) {
    const ORXRationalNumber& kleinere = a < b ? a : b;
    // Mirrors max(): either operand can pull the minimum down, but only the smaller one can let it
    // rise.
    return ergebnis(a, b, kleinere.m_wert,
                    {.oben = kleinere.istObenUnsicher(), .unten = a.istUntenUnsicher() || b.istUntenUnsicher()});
}

ORXRationalNumber ORXRationalNumber::betrag() const {
    // Any uncertainty can enlarge the magnitude, since the true value may lie far across zero. It
    // can shrink only if the number may move toward zero, as -3 that may be larger does; a
    // magnitude of 0 cannot shrink.
    return ergebnis(*this, *this, m_wert.betrag(),
                    {.oben = istUnsicher(), .unten = mal(unsicherheit(*this), m_wert).unten});
}

ORXRationalNumber ORXRationalNumber::runde(std::int32_t kommastellen, Rundungsmodus modus) const {
    if (m_wert.istUngueltig())
        return fehlerZahl();
    // The directions of uncertainty and `ungueltig` survive rounding; only `leer` is cleared.
    Flags flags = m_flags;
    flags.leer = false;
    return {m_wert.runde(kommastellen, modus), flags};
}

} // namespace ombrelrules_45_0
