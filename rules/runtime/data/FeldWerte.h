#pragma once

#include "rules/runtime/boundary/IApplikationsBed.h"
#include "rules/runtime/data/GroupIndex.h"
#include "rules/runtime/data/IndexPrefixRegister.h"
#include "rules/runtime/data/InstanceTable.h"
#include "rules/runtime/data/RelevanceIndex.h"
#include "rules/runtime/data/UsbZuordnung.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

class DarstellungsKonfiguration;
class IDaten;

/// The field values of one check run. The formal check fills the store, and the rules read it.
///
/// Identifiers carry unique names and internal USB numbers. No lookup fails for want of a value: it answers with an
/// empty text, false or 0. The store borrows all that it is handed by reference, and serves one thread.
class FeldWerte {
public:
    /// For one top-level group, the repetitions that occur under each USB.
    using PathStatistics = std::map<std::int32_t, std::set<std::int32_t>>;

    FeldWerte(const IMetaDataValidierung& meta, const DarstellungsKonfiguration& darstellung);

    // What the run was given.

    const DarstellungsKonfiguration& getDarstellung() const { return m_darstellung; }
    const IDaten* getDaten() const { return m_daten; }
    void setDaten(const IDaten* daten) { m_daten = daten; }
    const ApplikationsBedingungen& getApplikationsBedingungen() const { return m_bedingungen; }
    void setApplikationsBedingungen(ApplikationsBedingungen conditions) { m_bedingungen = std::move(conditions); }

    // Values.

    /// Stores a value as it was delivered and in its internal form. An instance keeps its first value.
    void addWert(const RtInternalIdentifier& identifier, std::string delivered, std::string internal);

    /// The internal form, or its text in the identifier's column.
    const std::string& getWert(const RtInternalIdentifier& identifier) const;
    /// The delivered form.
    const std::string& getWertOderLeer(const RtInternalIdentifier& identifier) const;
    bool contains(const RtInternalIdentifier& identifier) const { return findValue(identifier) != nullptr; }
    /// Null when there is none.
    const StoredValue* findValue(const RtInternalIdentifier& identifier) const;
    /// Value and exclusion in one lookup. An instance that the data do not mention has a blank record.
    const InstanceRecord& getRecord(const InstanceKey& key) const;
    const InstanceTable& getRecords() const { return m_records; }

    /// The default value of an index field.
    std::string getSValue(std::string_view fieldName) const { return getDefaultValue(m_meta, fieldName); }

    /// The instance as the store knows it; see UsbZuordnung::internUsb.
    RtInternalIdentifier withInternalUsb(RtInternalIdentifier delivered);
    /// The instance as findings name it: by its path, its resolved indices and its delivered USB.
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;
    UsbZuordnung& getUsbZuordnung() { return m_usbZuordnung; }
    const UsbZuordnung& getUsbZuordnung() const { return m_usbZuordnung; }

    // What failed the formal check.

    /// Makes an instance not relevant, and marks the groups around it.
    void exclude(const RtInternalIdentifier& identifier);
    bool isExcluded(const RtInternalIdentifier& identifier, bool withModellDV) const {
        return getRecord(identifier).isExcluded(withModellDV);
    }

    /// The instances with an invalid value, as they were delivered.
    const std::set<RtExternalIdentifier>& getInvalidInstances() const { return m_invalidInstances; }
    void addInvalidInstance(const IIdentifier& instance) { m_invalidInstances.emplace(instance); }

    /// The first instance of each name that the meta data do not know.
    const std::map<std::string, RtExternalIdentifier>& getUnknownFields() const { return m_unknownFields; }
    void addUnknownField(const IIdentifier& instance) { m_unknownFields.try_emplace(instance.getName(), instance); }

    // Repetitions that are chosen by a key.

    /// The identifier with its key replaced by the repetition that carries it, or by `noRepetitionFound`.
    RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& identifier) const;
    const std::string& semanticValue(const SemanticIndexSpec& spec) const;
    /// The instance of the index field in which the identifier's key is looked for; it carries the same key.
    RtInternalIdentifier keyFieldIdentifier(const RtInternalIdentifier& identifier) const;
    /// The keys that these groups have at an iteration state, sorted and each once.
    std::vector<std::string> semanticCandidates(const std::vector<std::string>& groupPaths,
                                                const Indices& stateIndices) const;
    std::int32_t lookupTopLevelSemanticIndex(const std::string& groupName, const std::string& key) const;
    bool containsPrefix(const RtInternalIdentifier& identifier) const {
        return m_groupIndex.containsPrefix(identifier);
    }
    std::set<RtInternalIdentifier> getMissingIndexFieldDefaults() {
        return m_groupIndex.getMissingIndexFieldDefaults();
    }

    // How far the stored data reach.

    /// The largest USB for position 0, and else the largest group repetition at that position, but at least 1.
    std::int32_t getMaxIndex(std::size_t position) const;
    /// The largest row, that is last index, of any field.
    std::int32_t getMaxSemanticIndex() const { return m_maxLastIndex; }
    std::int32_t getUsbCount() const;
    const IndexPrefixRegister& getDataIndex() const { return m_dataIndex; }

    /// Top-level groups go by their name, without a "/". Null when the group holds no value.
    const PathStatistics* findPathStatistics(std::string_view group) const;
    bool hasPathStatistics(std::string_view group) const { return findPathStatistics(group) != nullptr; }
    /// The repetitions of a top-level group under one USB.
    const std::set<std::int32_t>& getFirstIndices(std::string_view group, std::int32_t usb) const;
    std::int32_t countFirstIndices(std::string_view group, std::int32_t usb) const;
    std::int32_t maxUsbOfPaths(const std::vector<std::string>& groups) const;

    // The scope of a partial validation.

    /// The fields and groups that the caller named.
    const IdentifierMenge& getPartialCheckFields() const { return m_partialCheckFields; }
    void setPartialCheckFields(IdentifierMenge fields) { m_partialCheckFields = std::move(fields); }

    /// From now on only the instances of `getRelevantByName` are relevant.
    void setPartialCheck() { m_partialCheck = true; }
    bool isPartialCheck() const { return m_partialCheck; }

    const RelevanceIndex& getRelevantByName() const { return m_relevantByName; }
    void addRelevant(const RtInternalIdentifier& identifier) { m_relevantByName.add(identifier); }
    /// Makes the groups around an instance relevant, with an index for each level or with the first alone.
    void addEnclosingGroups(const RtInternalIdentifier& identifier, bool firstIndexOnly);

    /// The group instances that were named with all their content.
    const RelevanceIndex& getRelevantAbsolute() const { return m_relevantAbsolute; }
    void setRelevantAbsolute(RelevanceIndex groups) { m_relevantAbsolute = std::move(groups); }

    /// Notes that a field was named for all USBs.
    void markField(const std::string& name) { m_markedFields.insert(name); }
    bool isFieldMarked(const std::string& name) const { return m_markedFields.contains(name); }

    /// Whether some USB was left out, so that nothing can be counted across them.
    bool stopsAtIteratedUsb() const { return m_stopAtIteratedUsb; }
    void setStopsAtIteratedUsb(bool stops) { m_stopAtIteratedUsb = stops; }

private:
    void recordExtent(const RtInternalIdentifier& identifier);
    const std::string& pathOf(const RtInternalIdentifier& identifier) const;
    Indices groupPrefix(const std::string& groupPath, const Indices& stateIndices) const;

    const IMetaDataValidierung& m_meta;
    const DarstellungsKonfiguration& m_darstellung;
    const IDaten* m_daten = nullptr;
    ApplikationsBedingungen m_bedingungen;

    InstanceTable m_records;
    UsbZuordnung m_usbZuordnung;
    GroupIndex m_groupIndex;
    std::set<RtExternalIdentifier> m_invalidInstances;
    std::map<std::string, RtExternalIdentifier> m_unknownFields;

    Indices m_maxIndexPerPosition{0};
    std::int32_t m_maxLastIndex = 0;
    bool m_hasUsbFields = false;
    std::map<std::string, PathStatistics, std::less<>> m_pathStatistics;
    IndexPrefixRegister m_dataIndex;

    IdentifierMenge m_partialCheckFields;
    RelevanceIndex m_relevantByName;
    RelevanceIndex m_relevantAbsolute;
    std::set<std::string> m_markedFields;
    bool m_partialCheck = false;
    bool m_stopAtIteratedUsb = false;
};

} // namespace ombrelrules_45_0
