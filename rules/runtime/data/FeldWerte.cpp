/*
 * Stores the values of a run under their instances and answers the rules' lookups from them. Each
 * stored value also feeds the group index, the index maxima and the statistics per top-level
 * group, so that later questions need no pass over all records. An identifier that chooses a
 * repetition by key is first turned into one with plain indices, and only then looked up. Values
 * should be stored before keys or extents are asked for, because the answers reflect only what has
 * arrived so far.
 */
#include "rules/runtime/data/FeldWerte.h"

#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/data/SubVector.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/text/Paths.h"

#include <algorithm>
#include <ranges>

namespace ombrelrules_45_0 {
namespace {

/// The layer whose repetition the identifier chooses by a key, if it does.
std::optional<std::size_t> semanticLayerOf(const RtInternalIdentifier& identifier) {
    // Both a key and a placeholder among the indices are needed. The position of the first
    // placeholder is the layer, so the indices {2, semanticPlaceholder, 1} give layer 1.
    const Indices& indices = identifier.getIndices();
    const auto found = std::ranges::find(indices, semanticPlaceholder);
    if (identifier.getSemanticIndexSpec().isNone() || found == indices.end())
        return std::nullopt;
    return found - indices.begin();
}

} // namespace

FeldWerte::FeldWerte(const IMetaDataValidierung& meta, const DarstellungsKonfiguration& darstellung)
    : m_meta(meta), m_darstellung(darstellung), m_usbZuordnung(meta), m_groupIndex(meta) {}

void FeldWerte::addWert(const RtInternalIdentifier& identifier, std::string delivered, std::string internal) {
    // The group index has to read `internal` here, because the `emplace` below moves the text
    // away.
    m_groupIndex.addField(identifier, internal);
    recordExtent(identifier);
    // The record may already exist without a value, since `exclude` creates records too. That is
    // why the value is tested and not the presence of the record.
    if (std::optional<StoredValue>& value = m_records[identifier].value; !value)
        value.emplace(std::move(delivered), std::move(internal), m_meta.getFormatDefinition(identifier.getName()));
}

void FeldWerte::recordExtent(const RtInternalIdentifier& identifier) {
    // Position 0 is the USB and position 1 the repetition of the top-level group. For USB 1 and
    // indices {2, 3}, the positions are {1, 2, 3}, and repetition 2 is noted under USB 1.
    Indices positions = identifier.getAllIndices();
    if (positions.size() > 1) {
        m_pathStatistics[std::string(getErstesPfadelement(pathOf(identifier)))][positions[0]].insert(positions[1]);
        // The last index of such a field is its row, not a group repetition. It is counted apart
        // and removed, so that in the example above row 3 goes to `m_maxLastIndex` and only {1, 2}
        // reach the maxima per position.
        if (m_meta.istFeldEindeutigDefiniert(identifier.getName())) {
            m_maxLastIndex = std::max(m_maxLastIndex, positions.back());
            positions.pop_back();
        }
    }
    // The vector only grows, and new positions start at 1, which is also what `getMaxIndex`
    // answers for a position beyond the end.
    m_maxIndexPerPosition.resize(std::max(m_maxIndexPerPosition.size(), positions.size()), 1);
    for (std::size_t position = 0; position < positions.size(); ++position)
        m_maxIndexPerPosition[position] = std::max(m_maxIndexPerPosition[position], positions[position]);

    m_hasUsbFields |= m_meta.getMaxUsb(identifier.getName()) != noUsb;
    m_dataIndex.add(identifier);
}

// A name that is not a known field serves as its own path, which suits the group identifiers from
// `addEnclosingGroups`. In that case the reference points into `identifier` and lives no longer
// than it does.
const std::string& FeldWerte::pathOf(const RtInternalIdentifier& identifier) const {
    const MetaFeld* field = m_meta.sucheFeld(identifier.getName());
    return field ? field->getPfadName() : identifier.getName();
}

const std::string& FeldWerte::getWert(const RtInternalIdentifier& identifier) const {
    const StoredValue* value = findValue(identifier);
    return value ? value->getText(identifier.getColumn()) : noText();
}

const std::string& FeldWerte::getWertOderLeer(const RtInternalIdentifier& identifier) const {
    const StoredValue* value = findValue(identifier);
    return value ? value->getDelivered() : noText();
}

const StoredValue* FeldWerte::findValue(const RtInternalIdentifier& identifier) const {
    // Without a key the identifier is looked up directly, which saves the copy that resolving
    // makes. The record reference outlives the temporary from `resolveSemanticIndex`, as it leads
    // into the table or to the static blank record.
    const InstanceRecord& record = identifier.getSemanticIndexSpec().isNone()
                                       ? getRecord(identifier)
                                       : getRecord(resolveSemanticIndex(identifier));
    return record.value ? &*record.value : nullptr;
}

const InstanceRecord& FeldWerte::getRecord(const InstanceKey& key) const {
    static const InstanceRecord blank;
    const InstanceRecord* record = m_records.find(key);
    return record ? *record : blank;
}

RtInternalIdentifier FeldWerte::withInternalUsb(RtInternalIdentifier delivered) {
    delivered.setUsb(m_usbZuordnung.internUsb(delivered));
    return delivered;
}

RtExternalIdentifier FeldWerte::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
    return {m_meta.getPfadName(identifier.getName()), resolveSemanticIndex(identifier).getIndices(),
            m_usbZuordnung.externeUsb(m_usbZuordnung.praefix(identifier), identifier.getUsb())};
}

void FeldWerte::exclude(const RtInternalIdentifier& identifier) {
    m_records[identifier].excluded = true;
    // The groups get a mark of their own instead of being excluded themselves. `isExcluded` on the
    // record weighs the two marks.
    for (const RtInternalIdentifier& group : getEnclosingGroups(identifier, m_meta))
        m_records[group].enclosesExcluded = true;
    // An unusable index field leaves its group without a key. Noting the place lets
    // `containsPrefix` tell this case from a key that simply does not occur.
    if (m_meta.istIndexFeld(identifier.getName()))
        m_groupIndex.addFieldToGroupIndex(identifier);
}

RtInternalIdentifier FeldWerte::resolveSemanticIndex(const RtInternalIdentifier& identifier) const {
    const std::optional<std::size_t> layer = semanticLayerOf(identifier);
    if (!layer)
        return identifier;
    // Only the indices before the layer form the search prefix. With {2, semanticPlaceholder, 1},
    // the key is sought among the repetitions under {2}, and the one found replaces the
    // placeholder while the row 1 stays.
    return identifier.withIndex(*layer,
                                m_groupIndex.lookupSemanticIndex(getPathPrefix(pathOf(identifier), *layer),
                                                                 subVector(identifier.getIndices(), 0, *layer),
                                                                 semanticValue(identifier.getSemanticIndexSpec())));
}

const std::string& FeldWerte::semanticValue(const SemanticIndexSpec& spec) const {
    // A key taken from a field is read through `getWert`, so if that field is itself chosen by a
    // key, it is resolved first by the same route.
    return spec.isField() ? getWert(*spec.getField()) : spec.getText();
}

RtInternalIdentifier FeldWerte::keyFieldIdentifier(const RtInternalIdentifier& identifier) const {
    const std::optional<std::size_t> layer = semanticLayerOf(identifier);
    if (!layer)
        return identifier;
    const auto& indexFields = m_meta.getIndexFelder(getPathPrefix(pathOf(identifier), *layer));
    // The indices are kept up to and including the placeholder, and row 1 is appended. {2,
    // semanticPlaceholder, 4} thus becomes {2, semanticPlaceholder, 1}. Without an index field the
    // name is empty.
    Indices indices = subVector(identifier.getIndices(), 0, *layer + 1);
    indices.push_back(1);
    return {indexFields.empty() ? std::string() : indexFields.front()->getUniqueName(), std::move(indices), noUsb, "",
            identifier.getSemanticIndexSpec()};
}

std::vector<std::string> FeldWerte::semanticCandidates(const std::vector<std::string>& groupPaths,
                                                       const Indices& stateIndices) const {
    std::set<std::string> keys;
    for (const std::string& groupPath : groupPaths) {
        if (const auto* repetitions = m_groupIndex.findSemanticKeys(groupPath, groupPrefix(groupPath, stateIndices)))
            std::ranges::copy(std::views::keys(*repetitions), std::inserter(keys, keys.end()));
    }
    return {keys.begin(), keys.end()};
}

Indices FeldWerte::groupPrefix(const std::string& groupPath, const Indices& stateIndices) const {
    const Indices& maxima = m_meta.getMaxIndicesContainer(groupPath);
    Indices prefix;
    // The group's own layer is left out, since its repetitions are what the keys tell apart. A
    // layer that can occur once has index 1, and others take theirs from the state, where `level +
    // 1` skips the USB. Maxima {1, 5, 9} give a prefix of two indices, the first being 1.
    for (std::size_t level = 0; level + 1 < maxima.size(); ++level)
        prefix.push_back(maxima[level] == 1 ? 1 : indexOfOpenLayer(stateIndices, level + 1));
    return prefix;
}

std::int32_t FeldWerte::lookupTopLevelSemanticIndex(const std::string& groupName, const std::string& key) const {
    return m_groupIndex.lookupSemanticIndex('/' + groupName, {}, key);
}

std::int32_t FeldWerte::getMaxIndex(std::size_t position) const {
    return position < m_maxIndexPerPosition.size() ? m_maxIndexPerPosition[position] : 1;
}

std::int32_t FeldWerte::getUsbCount() const {
    if (!m_hasUsbFields)
        return 0;
    // If index fields determine the USBs, the keys assigned so far are counted. Otherwise the
    // largest USB seen is the count, so gaps count too.
    return m_meta.getUsbIndexFeldNamen().empty() ? getMaxIndex(usbPosition) : m_usbZuordnung.getAnzahlSchluessel();
}

const FeldWerte::PathStatistics* FeldWerte::findPathStatistics(std::string_view group) const {
    const auto found = m_pathStatistics.find(group);
    return found == m_pathStatistics.end() ? nullptr : &found->second;
}

const std::set<std::int32_t>& FeldWerte::getFirstIndices(std::string_view group, std::int32_t usb) const {
    static const std::set<std::int32_t> none;
    const PathStatistics* statistics = findPathStatistics(group);
    return statistics && statistics->contains(usb) ? statistics->at(usb) : none;
}

std::int32_t FeldWerte::countFirstIndices(std::string_view group, std::int32_t usb) const {
    return static_cast<std::int32_t>(getFirstIndices(group, usb).size());
}

std::int32_t FeldWerte::maxUsbOfPaths(const std::vector<std::string>& groups) const {
    std::int32_t maxUsb = 0;
    for (const std::string& group : groups) {
        // `rbegin` is valid because `recordExtent` creates a group's statistics together with
        // their first USB. The map is sorted, so its last key is the largest USB.
        if (const PathStatistics* statistics = findPathStatistics(group))
            maxUsb = std::max(maxUsb, statistics->rbegin()->first);
    }
    return maxUsb;
}

void FeldWerte::addEnclosingGroups(const RtInternalIdentifier& identifier, bool firstIndexOnly) {
    const std::string& path = pathOf(identifier);
    const std::size_t elements = countSlashes(path);
    // The last path element is the field itself and is skipped. For "/A/B/F" with indices {2, 3,
    // 1}, this adds "/A" with {2} and "/A/B" with {2, 3}, or with {2} again when `firstIndexOnly`
    // is set.
    for (std::size_t level = 0; level + 1 < elements; ++level)
        addRelevant({getPathPrefix(path, level), subVector(identifier.getIndices(), 0, firstIndexOnly ? 1 : level + 1),
                     identifier.getUsb()});
}

} // namespace ombrelrules_45_0
