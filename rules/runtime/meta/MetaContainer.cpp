/*
 * Builds the record of one group and keeps two views of it in step: typed members for direct
 * access and a keyed entity for callers that ask by key. The constructor publishes what the
 * descriptor already tells. Fields, rules and child groups arrive later, and setzeListen() has to
 * run after the last of them, because the keyed lists are copies.
 */
#include "rules/runtime/meta/MetaContainer.h"

#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/meta/MetaRegel.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

const MetaSchluessel& containerKeys() {
    using K = IMetaContainer;
    static const MetaSchluessel keys = makeSchluessel(
        {K::KEY_Name, K::KEY_PfadName, K::KEY_ContainerListe, K::KEY_RegelListe, K::KEY_FelderListe, K::KEY_MaxIndices,
         K::KEY_MaxIndex, K::KEY_MaxUSB, K::KEY_USBIndexFeld, K::KEY_IndexFields, K::KEY_Annotation});
    return keys;
}

} // namespace

MetaContainer::MetaContainer(ContainerDeskriptor deskriptor, const MetaContainer* parent)
    : m_deskriptor(std::move(deskriptor)), m_name(getLetztesPfadelement(m_deskriptor.pfadName)), m_parent(parent),
      m_maxIndices(parent ? parent->getMaxIndices() : Indices()), m_entity(containerKeys()) {
    // Appending to the parent's list gives one entry per level: below a top-level group with
    // maxIndex 0, a child with maxIndex 5 gets {0, 5}.
    m_maxIndices.push_back(m_deskriptor.maxIndex);

    m_entity.setWert(KEY_Name, m_name);
    m_entity.setWert(KEY_PfadName, m_deskriptor.pfadName);
    m_entity.setWert(KEY_MaxIndices, m_maxIndices);
    if (m_deskriptor.maxIndex != 0)
        m_entity.setWert(KEY_MaxIndex, m_deskriptor.maxIndex);
    if (m_deskriptor.maxUsb)
        m_entity.setWert(KEY_MaxUSB, *m_deskriptor.maxUsb);
    // Publishes the address of a member, so fields that addFeld() appends later show up here
    // without setzeListen().
    m_entity.setWert(KEY_IndexFields, static_cast<const MetaFeldListe*>(&m_publishedIndexFelder));
    m_entity.setWertUnlessEmpty(KEY_Annotation, m_deskriptor.annotationen);
    setUsbIndexFeld(nullptr);
}

void MetaContainer::addFeld(const MetaFeld& feld) {
    m_felder.push_back(&feld);

    // The descriptor may list an index field by its name or by its full path.
    const auto nenntFeld = [&](const std::string& name) {
        return name == feld.getName() || name == feld.getPfadName();
    };
    if (std::ranges::any_of(split(m_deskriptor.indexFeldNamen, ','), nenntFeld)) {
        m_indexFelder.push_back(&feld);
        m_publishedIndexFelder.push_back(&feld);
    }
}

// boost::any_cast needs the exact stored type, so the cast makes even a null readable as const
// IMetaFeld*.
void MetaContainer::setUsbIndexFeld(const MetaFeld* feld) {
    m_entity.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(feld));
}

void MetaContainer::setzeListen() {
    m_entity.setWert(KEY_ContainerListe, MetaContainerListe(m_container.begin(), m_container.end()));
    m_entity.setWert(KEY_RegelListe, MetaRegelListe(m_regeln.begin(), m_regeln.end()));
    m_entity.setWert(KEY_FelderListe, MetaFeldListe(m_felder.begin(), m_felder.end()));
}

// Asks the top-level group alone; a maxUsb on a nested group appears under that group's own key
// but does not count here.
std::int32_t MetaContainer::getMaxUsb() const {
    return getHauptcontainer().m_deskriptor.maxUsb.value_or(noUsb);
}

boost::any MetaContainer::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    return key == KEY_Annotation ? m_entity.getWertParams(key, parameter) : getWert(key);
}

} // namespace ombrelrules_45_0
