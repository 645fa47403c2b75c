/*
 * Turns a flat data set into nested groups and back. Building goes entry by entry: the leading
 * indices pick the group instances from the outside in, and the last one is either a field's row
 * or the group's own instance number. Writing walks the same nesting depth first and rebuilds the
 * full index list on the way down. Instances stay sorted by number while they are inserted,
 * because the lookup is a binary search.
 */
#include "rules/runtime/transfer/DataTree.h"

#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/text/Paths.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

/// The instance that the indices, at least one, select along the path. What is missing on the way is created.
DataGroupNode& instanceAt(DataGroups& topLevel, std::string_view path, std::span<const std::int32_t> indices) {
    // Recursion consumes the indices from the back, so the outermost instance is found or created
    // first. Indices 2, 3 give instance 2 in `topLevel`, then instance 3 in its `groups`.
    DataGroups& groups =
        indices.size() == 1 ? topLevel : instanceAt(topLevel, path, indices.first(indices.size() - 1)).groups;
    std::vector<DataGroupNode>& instances = groups[getPathPrefix(path, indices.size() - 1)];
    const std::int32_t number = indices.back();
    const auto position = std::ranges::lower_bound(instances, number, {}, &DataGroupNode::number);
    if (position != instances.end() && position->number == number)
        return *position;
    // An insertion may move the other instances of this vector, so a reference returned earlier
    // for the same group must not be kept across calls.
    return *instances.insert(position, {.number = number});
}

void insertDataEntry(DataTree& tree, const IIdentifier& id, std::string value, const IMetaDataValidierung& meta) {
    const std::span indices(id.getIndizes());
    DataGroups& topLevel = tree[id.getUsb()];
    // A field needs at least two indices, one for the group and one for the row. With 1, 2, 5 the
    // value lands in row 5 of instance 2 within instance 1.
    if (const MetaFeld* const field = meta.sucheFeld(id.getName()); field && indices.size() > 1) {
        const std::string& path = field->getPfadName();
        DataFieldNode& node = instanceAt(topLevel, path, indices.first(indices.size() - 1)).fields[path];
        node.name = id.getName();
        // For a repeated row the first value stays, whereas a repeated group value below is
        // overwritten.
        node.rows.try_emplace(indices.back(), std::move(value));
    } else if (meta.istContainerDefiniert(id.getName()) && !indices.empty()) {
        instanceAt(topLevel, id.getName(), indices).value = std::move(value);
    } else {
        throw std::runtime_error("Entity '" + id.getName() + "' was not found in the generated code.");
    }
}

Indices followedBy(Indices indices, std::int32_t index) {
    indices.push_back(index);
    return indices;
}

void writeDataTree(IDaten& daten, const DataGroups& groups, const Indices& outer, std::int32_t usb) {
    for (const auto& [path, instances] : groups) {
        for (const DataGroupNode& instance : instances) {
            const Indices indices = followedBy(outer, instance.number);
            if (!instance.value.empty())
                daten.addWert(RtExternalIdentifier(path, indices, usb), instance.value);
            // The stored name is written, not the path, so a field comes out under the name it
            // came in with.
            for (const auto& [fieldPath, field] : instance.fields) {
                for (const auto& [row, value] : field.rows)
                    daten.addWert(RtExternalIdentifier(field.name, followedBy(indices, row), usb), value);
            }
            writeDataTree(daten, instance.groups, indices, usb);
        }
    }
}

} // namespace

DataTree buildDataTree(const IDaten& daten, const IMetaDataValidierung& meta) {
    DataTree tree;
    for (const auto entry = daten.getIterator(); entry->hasNext(); entry->next())
        insertDataEntry(tree, entry->getIdentifier(), daten.getWert(entry->getIdentifier()), meta);
    return tree;
}

std::unique_ptr<IDaten> dataTreeToDaten(const DataTree& tree) {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [usb, topLevel] : tree)
        writeDataTree(*daten, topLevel, {}, usb);
    return daten;
}

} // namespace ombrelrules_45_0
