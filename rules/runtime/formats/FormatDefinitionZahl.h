#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/values/RationalNumber.h"

#include <optional>

namespace ombrelrules_45_0 {

enum class ZahlFehler;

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
    bool erlaubtNegativeWerte() const override { return m_daten.vorzeichen; }

private:
    struct Ziffern;

    std::optional<ZahlFehler> findeFehler(std::string_view wert, char trenner) const;
    std::optional<ZahlFehler> pruefeVorzeichen(const Ziffern& zahl) const;
    std::optional<ZahlFehler> pruefeStellen(const Ziffern& zahl) const;
    std::optional<ZahlFehler> pruefeNullen(const Ziffern& zahl) const;
    std::optional<ZahlFehler> pruefeGrenzen(std::string_view wert) const;
    FormatErgebnis melde(ZahlFehler fehler, const FormatCheckContext& context) const;
    std::string getNullen() const;

    std::string m_minWert;
    std::string m_maxWert;
    ZahlFormatDaten m_daten; ///< Its two texts point to the copies above.
};

} // namespace ombrelrules_45_0
