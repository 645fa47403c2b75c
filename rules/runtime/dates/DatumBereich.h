#pragma once

#include "rules/runtime/values/Zeitpunkt.h"

#include <span>

namespace ombrelrules_45_0 {

/// A period that includes both its ends.
class DatumBereich {
public:
    /// Throws std::runtime_error when either is not-a-date-time. The end may lie before the start.
    DatumBereich(Zeitpunkt anfang, Zeitpunkt ende);

    Zeitpunkt getAnfang() const { return m_anfang; }
    Zeitpunkt getEnde() const { return m_ende; }

    bool istGueltig() const { return m_anfang <= m_ende; }
    /// Whether both are valid and share at least one instant.
    bool ueberschneidet(const DatumBereich& other) const;

private:
    Zeitpunkt m_anfang;
    Zeitpunkt m_ende;
};

bool ueberschneidetEinen(const DatumBereich& bereich, std::span<const DatumBereich> andere);

} // namespace ombrelrules_45_0
