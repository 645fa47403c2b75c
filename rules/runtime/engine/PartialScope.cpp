/*
 * Translates the fields and groups that a caller names into the field instances that a partial
 * validation covers. The constructor collects them in one set, breaking groups down to their
 * fields; makeRelevant later converts their USBs, passes them to the store and condenses them into
 * one pattern per field. maskOfLoadedData works apart from this, on the stored records and the
 * meta data.
 */
#include "rules/runtime/engine/PartialScope.h"

#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IterationState.h"
#include "rules/runtime/engine/WholeGroups.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// Outside ModellDV, every field has two indices: that of its form, and its row.
constexpr std::size_t formAndRow = 2;

/// Widens the pattern until it matches the instance, too.
void widen(RtInternalIdentifier& pattern, const RtInternalIdentifier& instance) {
    // Layers that differ become anyIndex and never narrow again: {1, 2} widened by {1, 3} gives
    // {1, anyIndex}. A layer that the instance lacks counts as different.
    Indices indices = pattern.getIndices();
    for (std::size_t layer = 0; layer < indices.size(); ++layer) {
        if (layer >= instance.getIndices().size() || indices[layer] != instance.getIndices()[layer])
            indices[layer] = anyIndex;
    }
    pattern.setIndices(std::move(indices));
    if (pattern.getUsb() != instance.getUsb())
        pattern.setUsb(anyIndex);
}

// Compares the number of distinct USBs with the maximum: USBs 1 and 2 of 3 leave one out, while a
// single anyIndex covers them all.
bool leavesOutUsbs(const std::set<RtInternalIdentifier>& instances, std::int32_t maxUsb) {
    std::set<std::int32_t> usbs;
    for (const RtInternalIdentifier& instance : instances)
        usbs.insert(instance.getUsb());
    return !usbs.contains(anyIndex) && std::ssize(usbs) != maxUsb;
}

} // namespace

PartialScope::PartialScope(FeldWerte& store, const IMetaDataValidierung& meta, const IdentifierMenge& named)
    : m_store(store), m_meta(meta) {
    store.setPartialCheckFields(named);
    for (const IIdentifier* feld : named) {
        if (const MetaFeld* field = meta.sucheFeld(feld->getName()))
            addField(field->getUniqueName(), feld->getIndizes(), feld->getUsb());
        else if (meta.istContainerDefiniert(feld->getName()))
            addGroup(feld->getName(), feld->getIndizes(), feld->getUsb());
        else
            store.addUnknownField(*feld);
    }
}

void PartialScope::addField(const std::string& uniqueName, const Indices& indices, std::int32_t usb) {
    m_instances.emplace(uniqueName, indices, usb);
    if (usb == anyIndex)
        m_store.markField(uniqueName);
}

void PartialScope::addGroup(const std::string& path, Indices indices, std::int32_t usb) {
    // Outside ModellDV the list is brought to two entries at any depth. Otherwise each level adds
    // one open entry: a group named with {3} gives its fields {3, anyIndex} and those of a
    // subgroup {3, anyIndex, anyIndex}.
    indices.resize(m_meta.istNichtModellDV() ? formAndRow : indices.size() + 1, anyIndex);
    for (const std::string& field : m_meta.getFeldNamen(path))
        addField(field, indices, usb);
    for (const std::string& subgroup : m_meta.getUntercontainerNamen(path))
        addGroup(subgroup, indices, usb);
}

TeilValidierungsFelder PartialScope::makeRelevant(std::optional<std::int32_t> maxUsbMeta) {
    std::set<RtInternalIdentifier> numbered;
    for (const RtInternalIdentifier& instance : m_instances)
        numbered.insert(m_store.withInternalUsb(instance));
    m_store.setStopsAtIteratedUsb(maxUsbMeta && leavesOutUsbs(numbered, *maxUsbMeta));

    TeilValidierungsFelder patterns;
    for (const RtInternalIdentifier& instance : numbered) {
        m_store.addRelevant(instance);
        m_store.addEnclosingGroups(instance, m_meta.istNichtModellDV());
        // The first instance of a name becomes the pattern itself, so widening changes nothing
        // then; later ones open it up.
        widen(patterns.try_emplace(instance.getName(), instance).first->second, instance);
    }
    if (!m_meta.istNichtModellDV())
        m_store.setRelevantAbsolute(findWholeGroups(numbered, m_meta));
    return patterns;
}

IterationMask maskOfLoadedData(const FeldWerte& store, const IMetaDataValidierung& meta) {
    std::vector<bool> admitted{true, true}; // The USB and the form; deeper groups follow, and at last the rows.
    bool rowsAdmitted = true;
    store.getRecords().forEachFilled([&](const std::string& name, const auto& indices, std::int32_t usb) {
        const MetaFeld* field = meta.sucheFeld(name);
        const Indices& maxima = field ? field->getMaxIndices() : meta.getMaxIndicesContainer(name);
        const auto repeats = [&](std::size_t layer) { return maxima.at(layer) > 1 && indices.at(layer) != anyIndex; };

        // A group's indices are all group layers, whereas a field's last index is its row. For a
        // field at {2, 3} with maxima {5, 10}, both the form at position 1 and the rows are
        // closed.
        const std::size_t groupLayers = indices.size() - (field ? 1 : 0);
        admitted.resize(std::max(admitted.size(), groupLayers + 1), true);
        for (std::size_t layer = 0; layer < groupLayers; ++layer)
            admitted[layer + 1] = admitted[layer + 1] && !repeats(layer);
        if (field && repeats(groupLayers))
            rowsAdmitted = false;
        if (usb != anyIndex && meta.getMaxUsb(name) != noUsb)
            admitted[usbPosition] = false;
    });
    // The place of the rows depends on the deepest record, so they can be added only after the
    // loop.
    admitted.push_back(rowsAdmitted);
    return IterationMask(std::move(admitted));
}

} // namespace ombrelrules_45_0
