#pragma once

#include "rules/runtime/meta/FeldDeskriptor.h"
#include "rules/runtime/meta/IMetaFeld.h"
#include "rules/runtime/meta/MetaEntity.h"

#include <memory>

namespace ombrelrules_45_0 {

class IFormatDefinition;
class MetaContainer;
class MetaDatenartVZApp;

/// One field of a data kind, which builds and owns it.
class MetaFeld final : public IMetaFeld {
public:
    MetaFeld(const MetaDatenartVZApp& datenart, std::int32_t nummer, FeldDeskriptor deskriptor);
    ~MetaFeld() override;

    /// Places the field in its container, if it has one, and finds its index field. Called once, when all fields exist.
    void vervollstaendige(const MetaContainer* container);

    const MetaDatenartVZApp& getDatenart() const { return m_datenart; }
    const FeldDeskriptor& getDeskriptor() const { return m_deskriptor; }
    /// Its position in the field table, from 0.
    std::int32_t getNummer() const { return m_nummer; }
    const std::string& getName() const override { return m_name; }
    const std::string& getUniqueName() const { return m_deskriptor.uniqueName; }
    const std::string& getPfadName() const { return m_deskriptor.pfadName; }

    const IFormatDefinition& getFormatDefinition() const { return *m_format; }
    /// "String", "Enumeration", "Steuernummer" and so on.
    const std::string& getFeldtyp() const;
    /// The data kind's assessment year, 2000 when it has none.
    std::int32_t getVZJahr() const;

    /// The highest index of each layer: one for every enclosing container that repeats, then the row.
    /// Empty in a source data kind, which has no containers.
    const Indices& getMaxIndices() const { return m_maxIndices; }
    std::int32_t getMaxZeile() const { return m_deskriptor.maxZeile; }
    /// That of its top-level container; noUsb when there is none.
    std::int32_t getMaxUsb() const;
    /// Null in a source data kind.
    const MetaContainer* getHauptcontainer() const { return m_hauptcontainer; }

    const MetaSchluessel& getSchluessel() const override { return m_entity.getSchluessel(); }
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;
    const SbKz& getSbKz(const Indices& indices, std::string_view indexWert) const override;
    std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;

private:
    void publishDeskriptor();
    void publishFormat();

    const MetaDatenartVZApp& m_datenart;
    std::int32_t m_nummer;
    FeldDeskriptor m_deskriptor;
    std::string m_name;
    std::unique_ptr<const IFormatDefinition> m_format;
    const MetaContainer* m_hauptcontainer = nullptr;
    const MetaFeld* m_indexFeld = nullptr;
    Indices m_maxIndices;
    MetaEntity m_entity;
};

} // namespace ombrelrules_45_0
