#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/verifiers/VordefinierterFeldtyp.h"

namespace ombrelrules_45_0 {

/// The format of values that a verifier judges: tax numbers, IBANs, e-mail addresses and the like.
/// An unknown type name makes the first use throw std::runtime_error.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatDaten& daten);
    FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string_view typName);

    FormatKind getTyp() const override { return FormatKind::vordefiniert; }
    /// The lengths bind only an e-mail address; every other verifier knows its own.
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// Ignores case.
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The verifier's verdict on a value in its stored form. Reports nothing; `defdaten` may be null.
    FormatErgebnis checkValue(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

private:
    std::int32_t m_minLaenge;
    std::int32_t m_maxLaenge;
    VordefinierterFeldtyp m_typ;
};

} // namespace ombrelrules_45_0
