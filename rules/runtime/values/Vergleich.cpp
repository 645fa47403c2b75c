/*
 * Evaluates a comparison operator on two numbers, two dates or two texts. Each of the three entry
 * points first answers false for an unusable operand and only then looks at the operator, so an
 * unsuitable operator goes unnoticed as long as an operand is missing. Numbers yield a
 * Pruefergebnis that joins the comparison of the stored values with the direction in which the
 * operands are uncertain; dates and texts yield a plain bool.
 */
#include "rules/runtime/values/Vergleich.h"

#include <stdexcept>
#include <string>

namespace ombrelrules_45_0 {
namespace {

using enum Vergleichsoperator;

// Being noreturn, it may end a case without a break and a function without a return value.
[[noreturn]] void fehlerhafteRegel(const std::string& grund) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: " + grund);
}

std::string unbekannt(Vergleichsoperator op) {
    return "Unbekannter Vergleichsoperator <" + std::to_string(static_cast<std::int32_t>(op)) + ">";
}

// The number and the fraction inside it each carry their own invalid state, so both are asked.
bool istUnbrauchbar(const ORXRationalNumber& zahl) {
    return zahl.istUngueltig() || zahl.getWert().istUngueltig();
}

/// Whether the true values may lie closer together than these, or the other way round.
bool kannAufholen(const ORXRationalNumber& kleinere, const ORXRationalNumber& groessere) {
    // Take 5 < 7: if the 5 may really be higher, or the 7 really lower, the order could turn.
    // Uncertainty that only widens the gap does not count.
    return kleinere.istObenUnsicher() || groessere.istUntenUnsicher();
}

// The tolerance itself is still allowed: 110 against 100 with tolerance 10 is FALSCH, 111 is not.
// A difference that overflows becomes invalid, compares false and so gives FALSCH too.
Pruefergebnis weichtAb(const ORXRationalNumber& a, const ORXRationalNumber& b, std::int32_t toleranz) {
    return (a.getWert() - b.getWert()).betrag() > toleranz ? unsicherBeiAbweichung(a, b) : Pruefergebnis::FALSCH;
}

} // namespace

Pruefergebnis vergleicheZahl(Vergleichsoperator op, const ORXRationalNumber& a, const ORXRationalNumber& b) {
    if (istUnbrauchbar(a) || istUnbrauchbar(b))
        return Pruefergebnis::FALSCH;
    switch (op) {
    // The supposedly smaller operand goes first, hence b before a here and the reverse for the
    // `kleiner` cases.
    case groesser: return alsPruefergebnis(a > b, kannAufholen(b, a));
    case groesserGleich: return alsPruefergebnis(a >= b, kannAufholen(b, a));
    case kleiner: return alsPruefergebnis(a < b, kannAufholen(a, b));
    case kleinerGleich: return alsPruefergebnis(a <= b, kannAufholen(a, b));
    // Equality can be upset by a shift in either direction, so any uncertainty counts.
    case gleich: return alsPruefergebnis(a == b, a.istUnsicher() || b.istUnsicher());
    case ungleich: return a != b ? unsicherBeiAbweichung(a, b) : Pruefergebnis::FALSCH;
    case abweichungUeber10: return weichtAb(a, b, 10);
    case abweichungUeber5: return weichtAb(a, b, 5);
    case abweichungUeber2: return weichtAb(a, b, 2);
    case abweichungUeber1: return weichtAb(a, b, 1);
    case passtNicht: break;
    }
    fehlerhafteRegel(unbekannt(op));
}

Pruefergebnis unsicherBeiAbweichung(const ORXRationalNumber& a, const ORXRationalNumber& b) {
    return alsPruefergebnis(true, a < b ? kannAufholen(a, b) : kannAufholen(b, a));
}

bool vergleicheDatum(Vergleichsoperator op, Zeitpunkt a, Zeitpunkt b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time())
        return false;
    switch (op) {
    case groesser: return a > b;
    case groesserGleich: return a >= b;
    case kleiner: return a < b;
    case kleinerGleich: return a <= b;
    case gleich: return a == b;
    case ungleich: return a != b;
    default: fehlerhafteRegel("Fehlerhafte Codeerzeugung: " + unbekannt(op) + "\n");
    }
}

bool vergleicheString(Vergleichsoperator op, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return false;
    switch (op) {
    case gleich: return a == b;
    case ungleich: return a != b;
    case groesser:
    case groesserGleich:
    case kleiner:
    case kleinerGleich: fehlerhafteRegel("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case abweichungUeber10:
    case abweichungUeber5:
    case abweichungUeber2:
    case abweichungUeber1: fehlerhafteRegel("Aufruf eines ToleranzVergleichs mit Stringparametern");
    case passtNicht: break;
    }
    fehlerhafteRegel(unbekannt(op) + "\n");
}

} // namespace ombrelrules_45_0
