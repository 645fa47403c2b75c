#pragma once

#include "rules/runtime/meta/ContainerDeskriptor.h"
#include "rules/runtime/meta/IMetaContainer.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace ombrelrules_45_0 {

class MetaFeld;
class MetaRegel;

/// One group in a data kind's tree. The data kind builds, fills and owns it, and all that it lists.
class MetaContainer final : public IMetaContainer {
public:
    /// `parent` is null at the top level.
    MetaContainer(ContainerDeskriptor deskriptor, const MetaContainer* parent);
    MetaContainer(const MetaContainer&) = delete;

    void addContainer(const MetaContainer& container) { m_container.push_back(&container); }
    void addFeld(const MetaFeld& feld);
    void addRegel(const MetaRegel& regel) { m_regeln.push_back(&regel); }
    void setUsbIndexFeld(const MetaFeld* feld);
    /// Makes what has been added visible to the keyed view.
    void setzeListen();

    const ContainerDeskriptor& getDeskriptor() const { return m_deskriptor; }
    const std::string& getName() const override { return m_name; }
    const std::string& getPfadName() const { return m_deskriptor.pfadName; }
    /// Null at the top level.
    const MetaContainer* getParent() const { return m_parent; }
    /// The top-level container above this one, or this one itself.
    const MetaContainer& getHauptcontainer() const { return m_parent ? m_parent->getHauptcontainer() : *this; }

    /// The `maxIndex` of every level from the top down to this one, zeros included.
    const Indices& getMaxIndices() const { return m_maxIndices; }
    /// That of its top-level container; noUsb when there is none.
    std::int32_t getMaxUsb() const;

    /// Its direct members, in the order of the rule set's tables.
    const std::vector<const MetaContainer*>& getContainer() const { return m_container; }
    const std::vector<const MetaFeld*>& getFelder() const { return m_felder; }
    const std::vector<const MetaFeld*>& getIndexFelder() const { return m_indexFelder; }
    const std::vector<const MetaRegel*>& getRegeln() const { return m_regeln; }

    const MetaSchluessel& getSchluessel() const override { return m_entity.getSchluessel(); }
    const boost::any& getWert(std::string_view key) const override { return m_entity.getWert(key); }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

private:
    ContainerDeskriptor m_deskriptor;
    std::string m_name;
    const MetaContainer* m_parent;
    Indices m_maxIndices;
    std::vector<const MetaContainer*> m_container;
    std::vector<const MetaFeld*> m_felder;
    std::vector<const MetaFeld*> m_indexFelder;
    std::vector<const MetaRegel*> m_regeln;
    /// "IndexFields" hands out a pointer to this list.
    MetaFeldListe m_publishedIndexFelder;
    MetaEntity m_entity;
};

} // namespace ombrelrules_45_0
