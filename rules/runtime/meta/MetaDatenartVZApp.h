#pragma once

#include "rules/runtime/meta/DatenartDeskriptor.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/IMetaDatenartVZApp.h"
#include "rules/runtime/meta/MetaContainer.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/meta/MetaRegel.h"
#include "rules/runtime/meta/QuelldatenartDeskriptor.h"

#include <concepts>
#include <deque>
#include <memory>
#include <unordered_map>

namespace ombrelrules_45_0 {

class IDatentransfer;
class IQuelldatenart;
class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaLokalePflichtInfo;

/// The meta data of one data kind, and the owner of its containers, fields and rules.
/// The rule set builds it and calls the setters; from then on it may be read from any thread.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// Throws std::out_of_range for a base year outside the calendar, and std::invalid_argument when a path
    /// leads through no container. `tableCache` is needed only by enumerations that lie in a table.
    MetaDatenartVZApp(DatenartDeskriptor deskriptor, std::vector<FeldDeskriptor> felder,
                      const std::vector<RegelDeskriptor>& regeln, std::vector<ContainerDeskriptor> container,
                      const ITableCache* tableCache = nullptr);

    /// A source from which `ziel` is pre-filled: fields only. `ziel` and `quelle` must outlive it.
    MetaDatenartVZApp(QuelldatenartDeskriptor deskriptor, const IMetaDatenartVZApp& ziel, const IQuelldatenart* quelle,
                      std::vector<FeldDeskriptor> felder);

    ~MetaDatenartVZApp() override;

    /// `datentransfer` must outlive the meta data.
    void setDatentransfer(const IDatentransfer& datentransfer) { m_datentransfer = &datentransfer; }
    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);
    /// By a field's path, ";" and a value.
    void setWertZuordnungen(std::map<std::string, WertZuordnung> zuordnungen);

    /// A template only because the records' class is defined in a layer above.
    template <std::same_as<MetaLokalePflichtInfo> Info>
    void setAdditivPflichtfeld(std::vector<Info> infos) {
        m_entity.setWert(KEY_AdditivPflichtfeld, std::move(infos));
    }

    const DatenartDeskriptor& getDeskriptor() const { return m_deskriptor; }
    const IMetaDataValidierung& getMetaDataValidierung() const { return *m_validierung; }
    IMetaDataValidierung& getMetaDataValidierung() { return *m_validierung; }

    /// All fields, by number.
    const std::deque<MetaFeld>& getFelder() const { return m_felder; }
    /// The top-level containers, in the order of the rule set's table.
    const std::vector<const MetaContainer*>& getHauptcontainer() const { return m_hauptcontainer; }

    /// Whether any container names index fields.
    bool hatIndexFelder() const;

    // These give null for what the data kind does not have.

    /// By path if the name begins with "/", else by unique name.
    const MetaFeld* getMetaFeld(std::string_view feldName) const;
    const MetaFeld* getMetaFeldByPfad(std::string_view pfad) const;
    const MetaFeld* getMetaFeldByUniqueName(std::string_view uniqueName) const;
    const MetaFeld* getMetaFeldByNummer(std::int32_t nummer) const;
    const MetaContainer* getMetaContainer(std::string_view pfad) const;
    /// By path, or else by name.
    const MetaRegel* getMetaRegel(std::string_view regel) const;
    const MetaRegel* getMetaRegelByPfad(std::string_view pfad) const;
    const MetaRegel* getMetaRegelByName(std::string_view name) const;

    /// The name of the top-level container in which the identifier's field lies; empty for an unknown field.
    std::string getHauptcontainerName(const RtInternalIdentifier& identifier) const;
    /// Empty when none has been set for this value of the field.
    WertZuordnung getWertZuordnung(const std::string& pfad, const std::string& wert) const;

    /// These two throw std::runtime_error when the rule set has given none.
    const ITableCache& getTableCache() const;
    const IDatentransfer& getDatentransfer() const;

    const MetaSchluessel& getSchluessel() const override { return m_publicKeys; }
    const std::string& getName() const override { return m_name; }
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

private:
    /// The keys are views of the entities' own texts.
    template <class Entity>
    using Index = std::unordered_map<std::string_view, Entity*>;

    MetaDatenartVZApp(DatenartDeskriptor deskriptor, const ITableCache* tableCache);

    void addContainer(ContainerDeskriptor deskriptor);
    void addFeld(FeldDeskriptor deskriptor);
    void addRegel(const RegelDeskriptor& deskriptor);
    MetaContainer& getElterncontainer(std::string_view pfad);
    void registriereAnnotationen(const Annotationen& annotationen, const std::string& pfad);
    void publishDeskriptor();
    void publishContainer();

    void requireQuelle(std::string_view key) const;
    boost::any getAnnotatedEntities(const MetaParameter& parameter) const;

    DatenartDeskriptor m_deskriptor;
    std::string m_name;
    MetaEntity m_entity;
    MetaSchluessel m_publicKeys;
    const ITableCache* m_tableCache;
    const IDatentransfer* m_datentransfer = nullptr;
    const IQuelldatenart* m_quelle = nullptr;
    std::vector<RtExternalIdentifier> m_referenzierteQuellfelder;

    std::deque<MetaContainer> m_container;
    std::deque<MetaFeld> m_felder;
    std::deque<MetaRegel> m_regeln;
    std::vector<const MetaContainer*> m_hauptcontainer;
    Index<MetaContainer> m_containerByPfad;
    Index<const MetaFeld> m_felderByPfad;
    Index<const MetaFeld> m_felderByUniqueName;
    Index<const MetaRegel> m_regelnByPfad;
    Index<const MetaRegel> m_regelnByName;

    /// By annotation name: its text on each entity that has it, by path.
    std::map<std::string, Annotationen> m_annotatedEntities;
    std::map<std::string, WertZuordnung> m_wertZuordnungen;
    std::unique_ptr<const IXMLReader> m_xmlReader;
    std::unique_ptr<const IXMLWriter> m_xmlWriter;
    std::unique_ptr<IMetaDataValidierung> m_validierung;
};

} // namespace ombrelrules_45_0
