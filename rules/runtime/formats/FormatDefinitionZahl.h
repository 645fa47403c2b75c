/*
 * Declares the number format, whose limits and switches are all held by value, so an instance does
 * not depend on the ZahlFormatDaten it was built from. The private checks answer with a pointer to
 * a ZahlFehler instead of a finished report. That keeps finding a fault apart from wording it,
 * which getFehlerId and melde do from the fault they are given.
 */
#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"

namespace ombrelrules_45_0 {

// Only pointers and references to it appear below, so the incomplete type is enough; code that
// reads its members needs ZahlFehler.h.
struct ZahlFehler;

/// The format of numbers and amounts of money.
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatDaten& daten);

    FormatKind getTyp() const override { return FormatKind::zahl; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    /// Exchanges the decimal separator.
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;
    /// Throws UngueltigeDarstellungsInformationException.
    std::string getNullwert(const IFormatMetaDaten& meta, const DarstellungsInformation& information) const override;
    bool erlaubtNegativeWerte() const override { return m_vorzeichen; }

private:
    // Incomplete here, which suffices because the checks take it by reference.
    struct Ziffern;

    // Each gives the first fault that it finds, or null.
    const ZahlFehler* findeFehler(std::string_view wert, char trenner) const;
    const ZahlFehler* pruefeVorzeichen(const Ziffern& zahl) const;
    const ZahlFehler* pruefeStellen(const Ziffern& zahl) const;
    const ZahlFehler* pruefeNullen(const Ziffern& zahl) const;
    const ZahlFehler* pruefeGrenzen(std::string_view wert) const;

    FormalerFehlerId getFehlerId(const ZahlFehler& fehler) const;
    FormatErgebnis melde(const ZahlFehler& fehler, const FormatCheckContext& context) const;

    bool istGanzzahlig() const;
    bool hatFesteNachkommastellen() const;
    std::string getNullen() const;

    bool m_vorzeichen;
    bool m_nullErlaubt;
    bool m_fuehrendeNullen;
    bool m_geldBetrag;
    std::int32_t m_vorkommastellen;
    std::int32_t m_nachkommastellen;
    std::int32_t m_maxNachkommastellen;
    std::int32_t m_minLaenge;
    std::int32_t m_maxLaenge;
    // Both bounds are text, so the range of a built-in number type does not limit them.
    std::string m_minWert;
    std::string m_maxWert;
};

} // namespace ombrelrules_45_0
