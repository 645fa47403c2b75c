/*
 * Declares a format with one permitted text, which the object keeps as its own copy and uses for
 * both checking and converting.
 */
#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"

namespace ombrelrules_45_0 {

/// The format of a check box that can only be ticked.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormatDaten& daten);

    FormatKind getTyp() const override { return FormatKind::ja; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    // Ticked boxes have no order among themselves, so any two values count as equal.
    int vergleiche(const std::string&, const std::string&) const override { return 0; }

private:
    std::string m_trueValue;
};

} // namespace ombrelrules_45_0
