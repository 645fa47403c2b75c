/*
 * Checks periods for overlap, with both ends counted as part of the period.
 */
#include "rules/runtime/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {

DatumBereich::DatumBereich(Zeitpunkt anfang, Zeitpunkt ende) : m_anfang(anfang), m_ende(ende) {
    if (anfang.is_not_a_date_time() || ende.is_not_a_date_time())
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    // Periods that merely touch overlap: one ending at the instant where the other starts shares
    // that instant. A reversed period overlaps nothing, not even itself.
    return istGueltig() && other.istGueltig() && m_ende >= other.m_anfang && other.m_ende >= m_anfang;
}

// False for an empty list.
bool ueberschneidetEinen(const DatumBereich& bereich, std::span<const DatumBereich> andere) {
    return std::ranges::any_of(andere, [&](const DatumBereich& anderer) { return bereich.ueberschneidet(anderer); });
}

} // namespace ombrelrules_45_0
