#pragma once

#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "vexo/IPrintDaten.h"
#include "vexoorx2/payload/MetaQueries.h"
#include "vexoorx2/payload/ORXDaten.h"

namespace vexo::orx2 {

/// One payload block as the print engine sees it. It owns nothing that it is given.
/// A field that the rule set does not know gets neutral answers and a warning.
class PrintDaten final : public iface::IPrintDaten {
public:
    /// Each pointer may be null. Without meta data, no field is known.
    struct Umgebung {
        std::uint32_t blockIndex = 0;
        std::uint32_t blockAnzahl = 1;
        const rules::IMetaDatenartVZApp* meta = nullptr;
        const iface::IProcessingOptions* steuerfall = nullptr;
        const iface::IFinanzamtsdatenService* steuerdienst = nullptr;
        std::string dateiname{};
    };

    /// Puts the block into print order, for good; `sortiereFuerDruck` says how, and what it throws.
    PrintDaten(ORXDaten& block, Umgebung umgebung);

    std::unique_ptr<iface::IPrintDatenIterator> getIterator() const override { return m_block.getPrintIterator(); }
    std::unique_ptr<iface::IPrintDatenIterator> getDatenIterator(const std::string& key) const override;
    bool existsWert(const std::string& key) const override { return m_block.existsWert(firstOccurrence(key)); }
    std::optional<std::string> hasMetaInfo(const std::string& name) const override;

    std::string getWert(const iface::IPrintIdentifier& field) const override;
    std::string getFeldpfad(const iface::IPrintIdentifier& field) const override;
    std::string getSbKzAttribut(const iface::IPrintIdentifier& field) const override { return sbKzOf(field).second; }
    std::string getSbKzAttribut2(const iface::IPrintIdentifier& field) const override { return sbKzOf(field).first; }
    std::string getFeldtyp(const iface::IPrintIdentifier& field) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& field) const override;
    std::string getFormat(const iface::IPrintIdentifier& field) const override;
    /// -1 for a field that is no number.
    std::int32_t getNachkommastellen(const iface::IPrintIdentifier& field) const override;
    bool getErsteSeiteFeld(const iface::IPrintIdentifier& field) const override;
    /// The value itself, when the field has no text for it.
    std::string getOberflaechenwert(const std::string& key, const std::string& value) const override;

    void setKennzahlIgnoriert(bool ignored) override { m_kennzahlIgnoriert = ignored; }

    bool isReserviert() const override { return false; }
    bool isModellDV() const override;

    const iface::IProcessingOptions* getSteuerfall() const override { return m_umgebung.steuerfall; }
    const iface::IFinanzamtsdatenService* getSteuerdienst() const override { return m_umgebung.steuerdienst; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return &m_block; }

    std::uint32_t getBlockIndex() const override { return m_umgebung.blockIndex; }
    std::uint32_t getBlockAnzahl() const override { return m_umgebung.blockAnzahl; }
    std::string getDateiname() const override { return m_umgebung.dateiname; }

private:
    static const std::string& getFeldkennung(const iface::IPrintIdentifier& field) { return field.getName(); }

    ORXIdentifier firstOccurrence(const std::string& key) const;
    const rules::IMetaFeld* findFeld(const std::string& key) const;
    rules::SbKz sbKzOf(const iface::IPrintIdentifier& field) const;

    /// `T()` for an unknown field. A known one without such a value gives `fallback`, or else throws.
    template <typename T>
    T metaWert(const iface::IPrintIdentifier& field, std::string_view key, std::optional<T> fallback = {}) const;

    const ORXDaten& m_block;
    Umgebung m_umgebung;
    rules::DarstellungsInformation m_darstellung;
    bool m_kennzahlIgnoriert = false;
};

} // namespace vexo::orx2
