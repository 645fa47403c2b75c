/*
 * Derives the mandatory fields that go with a set of given field instances. The given fields are
 * translated to unique names and summed up by container, first index and Usb. That summary picks
 * either the mandatory fields of the one container involved or the global ones, and the local
 * rules of the data kind are then run on the same result set. Working in sets of internal
 * identifiers removes duplicates before the result is turned back into path names.
 */
#include "rules/runtime/transfer/Pflichtfelder.h"

#include "rules/runtime/data/MetaLokalePflichtInfo.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/Pfade.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using Instanzen = std::set<RtInternalIdentifier>;

/// What some field instances, at least one, have in common.
struct ReferenzUebersicht {
    // Needs a non-empty set, as it reads the first element. An instance without indices makes
    // `at(0)` throw.
    ReferenzUebersicht(const Instanzen& instanzen, const MetaDatenartVZApp& datenart)
        : ersterIndex(instanzen.begin()->getIndices().at(0)) {
        for (const RtInternalIdentifier& instanz : instanzen) {
            containerNamen.insert(datenart.getHauptcontainerName(instanz));
            // Once set, `anyIndex` stays: for 1, 2, 1 the second instance sets it, and the third
            // differs from it and sets it again.
            if (instanz.getIndices().at(0) != ersterIndex)
                ersterIndex = anyIndex;
            // Instances without a Usb fit any other, so they never cause a conflict.
            if (instanz.getUsb() != noUsb)
                usbs.insert(instanz.getUsb());
        }
    }

    bool hatGenauEinenContainer() const { return containerNamen.size() == 1; }
    bool habenGleicheUsb() const { return usbs.size() <= 1; }
    std::int32_t getUsb() const { return usbs.empty() ? noUsb : *usbs.begin(); }

    /// Of their top-level containers.
    std::set<std::string> containerNamen;
    /// `anyIndex` when they differ in it.
    std::int32_t ersterIndex;
    std::set<std::int32_t> usbs;
};

// Path and unique name of a field become the same key here, so a field given under both counts
// once. An unknown name throws instead of being skipped.
Instanzen zuInternenIdentifiern(const IdentifierMenge& felder, const IMetaDataValidierung& meta) {
    Instanzen instanzen;
    for (const IIdentifier* feld : felder) {
        if (!meta.istFeldDefiniert(feld->getName()))
            throw std::invalid_argument("Feld <" + feld->getName() + "> in Regelmenge nicht definiert");
        instanzen.emplace(meta.getUniqueName(feld->getName()), feld->getIndizes(), feld->getUsb());
    }
    return instanzen;
}

std::vector<RtExternalIdentifier> zuExternenIdentifiern(const Instanzen& instanzen, const IMetaDataValidierung& meta) {
    std::vector<RtExternalIdentifier> felder;
    for (const RtInternalIdentifier& instanz : instanzen)
        felder.emplace_back(meta.getPfadName(instanz.getName()), instanz.getIndices(), instanz.getUsb());
    return felder;
}

/// Open on every layer but the first.
RtInternalIdentifier instanzVon(const MetaFeld& feld, std::int32_t ersterIndex, std::int32_t usb) {
    // At least one index is created even for a field without layers, because `front()` needs one.
    // With three layers and a first index of 2 the result is 2, any, any.
    Indices indices(std::max<std::size_t>(feld.getMaxIndices().size(), 1), anyIndex);
    indices.front() = ersterIndex;
    return {feld.getUniqueName(), std::move(indices), usb};
}

// A field appears once for each first index that its descriptor lists, without a Usb.
Instanzen globalePflichtfelder(const MetaDatenartVZApp& datenart) {
    Instanzen pflicht;
    for (const MetaFeld& feld : datenart.getFelder()) {
        for (const std::int32_t index : feld.getDeskriptor().pflichtfeld)
            pflicht.insert(instanzVon(feld, index, noUsb));
    }
    return pflicht;
}

// Needs a summary with exactly one container, since only the first name is compared.
Instanzen containerPflichtfelder(const MetaDatenartVZApp& datenart, const ReferenzUebersicht& gegeben) {
    Instanzen pflicht;
    for (const MetaFeld& feld : datenart.getFelder()) {
        if (getErstesPfadelement(feld.getPfadName()) != *gegeben.containerNamen.begin())
            continue;
        for (const std::int32_t index : feld.getDeskriptor().vordruckPflichtfeld) {
            // Without a common first index the listed indices are taken as they are. Otherwise
            // only the common one matters: given 2, a list of 1 and 3 adds nothing, while 2 or
            // `jederIndex` adds the instance with index 2.
            if (gegeben.ersterIndex == anyIndex)
                pflicht.insert(instanzVon(feld, index, gegeben.getUsb()));
            else if (index == FeldDeskriptor::jederIndex || index == gegeben.ersterIndex)
                pflicht.insert(instanzVon(feld, gegeben.ersterIndex, gegeben.getUsb()));
        }
    }
    return pflicht;
}

std::span<const MetaLokalePflichtInfo> lokalePflichtInfos(const MetaDatenartVZApp& datenart) {
    const boost::any& infos = datenart.getWert(IMetaDatenartVZApp::KEY_AdditivPflichtfeld);
    if (infos.empty())
        return {};
    // The cast to a reference matters: the span must point into the vector that the data kind
    // holds, not into a temporary copy.
    return boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(infos);
}

} // namespace

std::optional<std::vector<RtExternalIdentifier>> ermittlePflichtfelder(const MetaDatenartVZApp& datenart,
                                                                       const IdentifierMenge& gegeben) {
    // Has to come before the summary, which cannot be built from an empty set.
    if (gegeben.empty())
        return std::nullopt;
    const IMetaDataValidierung& meta = datenart.getMetaDataValidierung();
    const Instanzen instanzen = zuInternenIdentifiern(gegeben, meta);
    const ReferenzUebersicht uebersicht(instanzen, datenart);
    // Fields of two different Usb values have no common answer, so there is none, as opposed to an
    // empty list.
    if (!uebersicht.habenGleicheUsb())
        return std::nullopt;

    Instanzen pflicht = uebersicht.hatGenauEinenContainer() ? containerPflichtfelder(datenart, uebersicht)
                                                            : globalePflichtfelder(datenart);
    // The local rules see the given instances as well as what has been gathered so far, so they
    // run after the container or global fields.
    for (const MetaLokalePflichtInfo& info : lokalePflichtInfos(datenart))
        info.ermittlePflichtfelder(instanzen, uebersicht.getUsb(), pflicht);
    return zuExternenIdentifiern(pflicht, meta);
}

} // namespace ombrelrules_45_0
