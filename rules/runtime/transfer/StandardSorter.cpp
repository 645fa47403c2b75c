/*
 * Sorts a data set by building a tree of group instances, ordering each group that has sort keys,
 * and writing the tree back to new data. The public call first runs the formal check and gives up
 * with null when there is nothing to sort by or an error is counted. The sorting walks down
 * recursively, so subgroups move together with the instance that holds them. The comparator relies
 * on the old instance numbers to settle ties, so numbers are rewritten only after a group is in
 * its final order.
 */
#include "rules/runtime/transfer/StandardSorter.h"

#include "rules/runtime/boundary/PluvErgebnisImpl.h"
#include "rules/runtime/boundary/PluvLoggerImpl.h"
#include "rules/runtime/boundary/ValidatorInternDummy.h"
#include "rules/runtime/engine/CheckCommand.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/transfer/DataTree.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// The value in the field's first row; null when the instance has none.
const std::string* findKey(const DataGroupNode& instance, const std::string& fieldPath) {
    // An instance may lack the field altogether, but a field that is present must have at least
    // one row, because the first is read without a test.
    const auto field = instance.fields.find(fieldPath);
    return field == instance.fields.end() ? nullptr : &field->second.rows.begin()->second;
}

/// Whether one instance of a group sorts before another.
class DataGroupNodeComparator {
public:
    DataGroupNodeComparator(const std::string& groupPath, const SortInfo::mapped_type& keys,
                            const IMetaDataValidierung& meta)
        : m_meta(meta) {
        // Sort keys are names relative to the group, while fields are found by full path. The
        // order of the keys is kept, as the first one that differs decides.
        for (const auto& [name, order] : keys)
            m_keys.emplace_back(groupPath + '/' + name, order);
    }

    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const {
        for (const auto& [fieldPath, order] : m_keys) {
            const std::string* const left = findKey(a, fieldPath);
            const std::string* const right = findKey(b, fieldPath);
            if (!left && !right)
                continue;
            // An instance with the key goes before one without it. The sort order is not consulted
            // here, so missing keys end up last when descending too.
            if (!left || !right)
                return left != nullptr;
            // Equal values give 0 and pass on to the next key. For 3 against 7 the sign is
            // negative, which puts 3 first when ascending and 7 first when descending.
            if (const int sign = m_meta.getMetaFeld(fieldPath).getFormatDefinition().vergleiche(*left, *right))
                return order == SortOrder::ascending ? sign < 0 : sign > 0;
        }
        // std::ranges::sort is not stable, so the number from before the sort keeps instances with
        // equal keys in their earlier order.
        return a.number < b.number;
    }

private:
    const IMetaDataValidierung& m_meta;
    SortInfo::mapped_type m_keys;
};

void renumber(std::vector<DataGroupNode>& instances) {
    std::int32_t number = 0;
    for (DataGroupNode& instance : instances)
        instance.number = ++number;
}

void sortDataTree(DataGroups& groups, const IMetaDataValidierung& meta) {
    const SortInfo& info = meta.getSortInfo();
    for (auto& [path, instances] : groups) {
        if (const auto keys = info.find(path); keys != info.end() && !keys->second.empty()) {
            std::ranges::sort(instances, DataGroupNodeComparator(path, keys->second, meta));
            renumber(instances);
        }
        // Groups without sort keys are descended into as well, since a group further down may have
        // some.
        for (DataGroupNode& instance : instances)
            sortDataTree(instance.groups, meta);
    }
}

} // namespace

std::unique_ptr<IDaten> StandardSorter::sortiere(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const {
    if (!istSortierbar(daten, ergebnis, logger))
        return nullptr;
    DataTree tree = buildDataTree(daten, m_meta);
    for (auto& [usb, topLevel] : tree)
        sortDataTree(topLevel, m_meta);
    return dataTreeToDaten(tree);
}

bool StandardSorter::istSortierbar(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const {
    if (m_meta.getSortInfo().empty())
        return false;
    ValidatorInternDummy keineRegeln;
    PluvLoggerImpl protokoll(logger);
    PluvErgebnisImpl befunde(ergebnis);
    // The check reports into the caller's sink through the wrapper, so its findings remain there
    // even when nothing is sorted.
    CheckCommand(keineRegeln, m_meta, protokoll, daten).formalePruefung({}, befunde);
    return befunde.getAnzahl(Fehlerkategorie::WERT_FEHLER) + befunde.getAnzahl(Fehlerkategorie::AUSLASSUNGS_FEHLER) < 1;
}

} // namespace ombrelrules_45_0
