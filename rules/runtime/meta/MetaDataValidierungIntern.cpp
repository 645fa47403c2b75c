/*
 * Answers questions about fields, groups and rules by looking them up in the data kind's indexes
 * and reading the typed records found there. Most methods take a unique name, some also a path,
 * and they differ in how they treat an unknown name: one group throws std::invalid_argument, the
 * other gives null, false, 0, noUsb or an empty collection. A few values come from the keyed view
 * instead, where the stored type has to match the cast exactly. Apart from the permitted
 * characters and the names gathered in the constructor, all state belongs to the data kind.
 */
#include "rules/runtime/meta/MetaDataValidierungIntern.h"

#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/values/Zeitpunkt.h"

namespace ombrelrules_45_0 {
namespace {

// Returns the exception instead of throwing it, so the throw stands at the call site and visibly
// ends that path.
std::invalid_argument feldNichtDefiniert(std::string_view name) {
    return std::invalid_argument("Feld <" + std::string(name) + "> in Regelmenge nicht definiert");
}

} // namespace

// Kept outside the unnamed namespace because MetaDatenartVZApp raises the same error for a missing
// parent group.
std::invalid_argument containerNichtDefiniert(std::string_view pfad) {
    return std::invalid_argument("Container <" + std::string(pfad) + "> in Regelmenge nicht definiert");
}

// Reads the top-level groups once, so groups added afterwards would be missed. A data kind without
// groups leaves the list empty.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& datenart) : m_datenart(datenart) {
    for (const MetaContainer* const container : datenart.getHauptcontainer())
        if (const std::string& pfad = container->getDeskriptor().usbIndexFeldName; !pfad.empty())
            m_usbIndexFeldNamen.emplace_back(getLetztesPfadelement(pfad));
}

char MetaDataValidierungIntern::getDezimaltrenner() const {
    return m_datenart.getDeskriptor().dezimaltrenner;
}

// A data kind that is not tied to a year answers with the fixed standard year, whatever its
// descriptor holds.
std::int32_t MetaDataValidierungIntern::getVeranlagungsjahr() const {
    return istVZbasiert() ? m_datenart.getDeskriptor().veranlagungsjahr : DatenartDeskriptor::standardjahr;
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return m_datenart.getDeskriptor().anwendung;
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return m_datenart.getDeskriptor().datenart;
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return m_datenart.getDeskriptor().version;
}

bool MetaDataValidierungIntern::istVZbasiert() const {
    return m_datenart.getDeskriptor().vzBasiert;
}

// The key is set only for a year other than 0, so check the year before relying on this. The
// reference points into the data kind's stored value.
const std::string& MetaDataValidierungIntern::getVZ() const {
    return boost::any_cast<const std::string&>(m_datenart.getWert(IMetaDatenartVZApp::KEY_VZ));
}

// The key is filled only when the descriptor has a version text; without one there is no
// std::string to cast to.
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return boost::any_cast<const std::string&>(m_datenart.getWert(IMetaDatenartVZApp::KEY_AppVersion));
}

// The cast works because publishDeskriptor() stores a Zeitpunkt, namely 1 January of the base
// year. Changing the type there breaks this line at run time, not at compile time.
const Zeitpunkt& MetaDataValidierungIntern::getVZFuerDatumsErgaenzung() const {
    return boost::any_cast<const Zeitpunkt&>(m_datenart.getWert(IMetaDatenartVZApp::KEY_VZFuerDatumsErgaenzung));
}

bool MetaDataValidierungIntern::istQuelldatenart() const {
    return m_datenart.getDeskriptor().quelldatenart;
}

bool MetaDataValidierungIntern::istNichtModellDV() const {
    return !m_datenart.getDeskriptor().modellDV;
}

bool MetaDataValidierungIntern::hatIndexFelder() const {
    return m_datenart.hatIndexFelder();
}

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFeldNamen() const {
    return m_usbIndexFeldNamen;
}

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return m_datenart.getDeskriptor().sortInfo;
}

const Zeichensatz& MetaDataValidierungIntern::getErlaubteZeichen() const {
    return m_erlaubteZeichen;
}

void MetaDataValidierungIntern::setErlaubteZeichen(const Zeichensatz& zeichen) {
    m_erlaubteZeichen = zeichen;
}

// A name that starts with '/' is taken as a path, any other as a unique name. Null means unknown.
const MetaFeld* MetaDataValidierungIntern::sucheFeld(std::string_view feldName) const {
    return m_datenart.getMetaFeld(feldName);
}

const MetaFeld& MetaDataValidierungIntern::getMetaFeld(std::string_view feldName) const {
    const MetaFeld* const feld = sucheFeld(feldName);
    if (!feld)
        throw std::invalid_argument("The set of fields does not contain <" + std::string(feldName) + ">.");
    return *feld;
}

// Looks in the index of unique names alone, so unlike getMetaFeld() it does not switch to the path
// index for a leading '/'.
const MetaFeld& MetaDataValidierungIntern::getFeldEindeutig(std::string_view uniqueName) const {
    const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName);
    if (!feld)
        throw feldNichtDefiniert(uniqueName);
    return *feld;
}

bool MetaDataValidierungIntern::istFeldDefiniert(std::string_view feldName) const {
    return sucheFeld(feldName) != nullptr;
}

bool MetaDataValidierungIntern::istFeldEindeutigDefiniert(std::string_view uniqueName) const {
    return m_datenart.getMetaFeldByUniqueName(uniqueName) != nullptr;
}

// Throws for an unknown field, whereas istIndexFeld() answers false.
bool MetaDataValidierungIntern::istExplizitPflicht(std::string_view feldName) const {
    return getMetaFeld(feldName).getDeskriptor().explicitlyMandatory;
}

bool MetaDataValidierungIntern::istIndexFeld(std::string_view uniqueName) const {
    const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName);
    return feld && feld->getDeskriptor().indexField;
}

// The number is the one handed out by MetaDatenartVZApp::addFeld(), counted from 0 in the order of
// the field table.
std::int32_t MetaDataValidierungIntern::getValidierung(std::string_view uniqueName) const {
    return getFeldEindeutig(uniqueName).getNummer();
}

// Null stands for an unknown field; the result of a known one points into its record.
const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
    const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName);
    return feld ? &feld->getFormatDefinition() : nullptr;
}

// Since an unknown field gives 0, callers that must tell the two apart should ask
// istFeldEindeutigDefiniert() first.
std::int32_t MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
    const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName);
    return feld ? feld->getMaxZeile() : 0;
}

// Goes through the keyed view because the interface type offers no typed accessor here. A field
// whose key holds no Indices ends in boost::bad_any_cast.
const Indices& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld& feld) const {
    return boost::any_cast<const Indices&>(feld.getWert(IMetaFeld::KEY_MaxIndices));
}

const Indices& MetaDataValidierungIntern::getMaxIndicesFeld(std::string_view uniqueName) const {
    const Indices& maxIndices = getFeldEindeutig(uniqueName).getMaxIndices();
    // An empty list raises the same exception type as the failed cast in getMaxIndices(), so
    // callers can handle both alike.
    if (maxIndices.empty())
        throw boost::bad_any_cast();
    return maxIndices;
}

const MetaContainer* MetaDataValidierungIntern::sucheContainer(std::string_view pfad) const {
    return m_datenart.getMetaContainer(pfad);
}

const MetaContainer& MetaDataValidierungIntern::getContainer(std::string_view pfad) const {
    const MetaContainer* const container = sucheContainer(pfad);
    if (!container)
        throw containerNichtDefiniert(pfad);
    return *container;
}

bool MetaDataValidierungIntern::istContainerDefiniert(std::string_view pfad) const {
    return sucheContainer(pfad) != nullptr;
}

const Indices& MetaDataValidierungIntern::getMaxIndicesContainer(std::string_view pfad) const {
    return getContainer(pfad).getMaxIndices();
}

const std::vector<const MetaFeld*>& MetaDataValidierungIntern::getIndexFelder(std::string_view pfad) const {
    return getContainer(pfad).getIndexFelder();
}

// Covers the direct fields only, not those of child groups. An unknown path gives an empty set
// instead of an error.
std::set<std::string> MetaDataValidierungIntern::getFeldNamen(std::string_view pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* const container = sucheContainer(pfad))
        for (const MetaFeld* const feld : container->getFelder())
            namen.insert(feld->getUniqueName());
    return namen;
}

// Child groups are named by their full path, while getFeldNamen() gives unique names.
std::set<std::string> MetaDataValidierungIntern::getUntercontainerNamen(std::string_view pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* const container = sucheContainer(pfad))
        for (const MetaContainer* const untercontainer : container->getContainer())
            namen.insert(untercontainer->getPfadName());
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getInhaltNamen(std::string_view pfad) const {
    std::set<std::string> namen = getFeldNamen(pfad);
    // merge() moves the nodes over without copying the texts; a name present in both sets stays
    // behind in the temporary and so appears once.
    namen.merge(getUntercontainerNamen(pfad));
    return namen;
}

// Fields win over groups of the same name. If neither matches, getContainer() throws, and the
// message speaks of a group.
const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueName) const {
    const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName);
    return feld ? feld->getPfadName() : getContainer(uniqueName).getPfadName();
}

// Accepts a path or a unique name. A group has no separate unique name, so its path serves as one;
// if nothing matches, the message speaks of a field.
const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view feldName) const {
    if (const MetaFeld* const feld = sucheFeld(feldName))
        return feld->getUniqueName();
    if (const MetaContainer* const container = sucheContainer(feldName))
        return container->getPfadName();
    throw feldNichtDefiniert(feldName);
}

// Tries the field first, then the group, which in turn asks its top-level group. An unknown name
// gives noUsb.
std::int32_t MetaDataValidierungIntern::getMaxUsb(std::string_view uniqueName) const {
    if (const MetaFeld* const feld = m_datenart.getMetaFeldByUniqueName(uniqueName))
        return feld->getMaxUsb();
    const MetaContainer* const container = sucheContainer(uniqueName);
    return container ? container->getMaxUsb() : noUsb;
}

const std::vector<RtInternalIdentifier>&
MetaDataValidierungIntern::getReferenzierteFeldIdentifier(std::string_view regel) const {
    // Static, because the method returns a reference and the empty list must outlive the call.
    static const std::vector<RtInternalIdentifier> keine;
    const MetaRegel* const metaRegel = m_datenart.getMetaRegel(regel);
    return metaRegel ? metaRegel->getReferenzIdentifier() : keine;
}

} // namespace ombrelrules_45_0
