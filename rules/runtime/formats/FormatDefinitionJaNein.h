#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"

namespace ombrelrules_45_0 {

/// The format of a field that says yes or no, with exactly one text for each.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatDaten& daten);

    FormatKind getTyp() const override { return FormatKind::jaNein; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// Yes comes first.
    int vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string m_trueValue;
    std::string m_falseValue;
};

} // namespace ombrelrules_45_0
