#pragma once

#include "rules/runtime/formats/FormatDefinitionDatum.h"

namespace ombrelrules_45_0 {

/// The format of two fully known dates with a separator between them.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatDaten& daten);

    FormatKind getTyp() const override { return FormatKind::datumBereich; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// By the start dates.
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The separator between the two stored dates.
    const std::string& getFormatString() const { return m_trenner; }
    Jahreswechsel getJahreswechsel() const { return m_jahreswechsel; }

private:
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    std::string m_trenner;
    Jahreswechsel m_jahreswechsel;
};

} // namespace ombrelrules_45_0
