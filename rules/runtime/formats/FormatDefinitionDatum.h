#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"

namespace ombrelrules_45_0 {

/// The format of a date, which may be allowed to leave parts open.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatDaten& daten);

    FormatKind getTyp() const override { return FormatKind::datum; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// A date with open parts comes after all days that it may stand for.
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The format of one stored date, such as "yyyy-MM-dd".
    const std::string& getDatumsformat() const { return m_format; }
    bool erlaubtFehlendeTeile() const { return m_teilBekanntArt != TeilBekanntArt::Bekannt; }

protected:
    /// `gesamtformat` describes a whole value, and `laenge` is the length of one.
    FormatDefinitionDatum(const DatumFormatDaten& daten, std::string_view feldtyp, std::string_view gesamtformat,
                          std::int32_t laenge);

    bool liegtZuFrueh(Zeitpunkt zeitpunkt) const;

    /// Reports with a text that shows the required format.
    FormatErgebnis melde(std::string_view key, FormalerFehlerId id, std::string_view darstellungsformat,
                         const FormatCheckContext& context) const;

private:
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

    std::string m_format;
    bool m_pruefeAb1900;
    TeilBekanntArt m_teilBekanntArt;
};

} // namespace ombrelrules_45_0
