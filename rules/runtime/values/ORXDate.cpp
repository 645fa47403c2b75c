/*
 * Implements arithmetic, selection and ordering for dates that may be missing, uncertain or
 * invalid. Arithmetic and selection test for an invalid operand first; after that, the uncertainty
 * of either operand passes to the result. Both comparison operators use one sort key, so they
 * agree with each other.
 */
#include "rules/runtime/values/ORXDate.h"

#include "rules/runtime/values/ORXRationalNumber.h"
#include "rules/runtime/values/Zeitrechnung.h"

#include <tuple>

namespace ombrelrules_45_0 {
namespace {

ORXDate waehle(const ORXDate& a, const ORXDate& b, bool lieberA) {
    if (a.istUngueltig() || b.istUngueltig())
        return ORXDate::ungueltigesDatum();
    // Presence decides before preference, as comparing with a missing date says nothing. On a tie,
    // or when both are missing, `b` is taken.
    const bool nimmA = a.hatWert() && (lieberA || !b.hatWert());
    // The date that was not chosen still counts for the uncertainty, since its true value might
    // have won.
    return ORXDate((nimmA ? a : b).getDatum(), a.istUnsicher() || b.istUnsicher());
}

ORXDate addiere(const ORXDate& datum, const ORXRationalNumber& anzahl, Zeiteinheit einheit) {
    if (datum.istUngueltig() || anzahl.istUngueltig())
        return ORXDate::ungueltigesDatum();
    // ganzzahl() throws for an invalid RationalNumber, so it is called only after this test.
    const bool berechenbar = datum.hatWert() && !anzahl.getWert().istUngueltig();
    return ORXDate(berechenbar ? addiereZeit(datum.getDatum(), anzahl.ganzzahl(), einheit) : Zeitpunkt(),
                   datum.istUnsicher() || anzahl.istUnsicher());
}

/// Not-a-date-time is unordered, so it gets a place of its own.
auto sortierschluessel(const ORXDate& datum) {
    const Zeitpunkt zeitpunkt = datum.hatWert() ? datum.getDatum() : Zeitpunkt(boost::date_time::pos_infin);
    // On equal dates a certain one sorts before an uncertain one, because false is less than true.
    return std::tuple(zeitpunkt, datum.istUnsicher(), datum.istUngueltig());
}

} // namespace

ORXDate::ORXDate(const ORXDate& datum, const ORXRationalNumber& anzahl, Zeiteinheit einheit)
    : ORXDate(addiere(datum, anzahl, einheit)) {}

ORXDate ORXDate::max(const ORXDate& a, const ORXDate& b) {
    return waehle(a, b, a.m_datum > b.m_datum);
}

ORXDate ORXDate::min(const ORXDate& a, const ORXDate& b) {
    return waehle(a, b, a.m_datum < b.m_datum);
}

bool ORXDate::operator==(const ORXDate& other) const {
    return sortierschluessel(*this) == sortierschluessel(other);
}

bool ORXDate::operator<(const ORXDate& other) const {
    return sortierschluessel(*this) < sortierschluessel(other);
}

} // namespace ombrelrules_45_0
