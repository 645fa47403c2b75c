#pragma once

#include "rules/runtime/meta/MetaZuordnung.h"
#include "rules/runtime/transfer/FeldWertMap.h"
#include "rules/runtime/transfer/ZuordnungsDefinition.h"

namespace ombrelrules_45_0 {

/// One side of a pre-fill: a data kind and the values that it has.
struct Datenbestand {
    const IMetaDatenartVZApp& meta;
    FeldWertMap werte;
};

/// How the values of several source fields become one.
enum class Quellwertmodus { verbinden, summieren, ersterWert };

using Ziele = std::vector<MetaZuordnung::Ziel>;

/// The exact sum to four places, in the field's notation and without zeros beyond the field's own places.
/// Empty values and "null" count for nothing. Throws std::runtime_error when the sum is too long.
std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte);

/// Computes what assignments fill in at one repetition of the target. It borrows both sides.
class Zielwerte {
public:
    Zielwerte(const Datenbestand& quelle, const Datenbestand& ziel, std::int32_t zielIndex)
        : m_quelle(quelle), m_ziel(ziel), m_zielIndex(zielIndex) {}

    /// Sources without a value give empty targets. Throws std::runtime_error for a value that cannot be transformed.
    Ziele berechneZiele(const Feldliste& quellen, Quellwertmodus modus, const ZielGruppe& gruppe) const;

private:
    std::string ermittleQuellwert(const Feldliste& quellen, Quellwertmodus modus) const;
    std::string berechneZielwert(const ZielFeldSpezifikation& spezifikation, const Feldliste& quellen,
                                 const std::string& wert, Quellwertmodus modus) const;

    const Datenbestand& m_quelle;
    const Datenbestand& m_ziel;
    std::int32_t m_zielIndex;
};

} // namespace ombrelrules_45_0
