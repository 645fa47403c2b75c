#pragma once

#include "rules/runtime/boundary/IDaten.h"

#include <map>
#include <vector>

namespace ombrelrules_45_0 {

class IMetaDataValidierung;
struct DataGroupNode;

/// By group path, the instances of that group in the order of their numbers.
using DataGroups = std::map<std::string, std::vector<DataGroupNode>>;

/// The values of one field in one instance of its group.
struct DataFieldNode {
    /// As the data set names the field.
    std::string name;
    /// By row; never empty.
    std::map<std::int32_t, std::string> rows;
};

/// One instance of a repeated group.
struct DataGroupNode {
    std::int32_t number = 0;
    /// What the data set holds for the group itself; empty when nothing.
    std::string value{};
    /// By path.
    std::map<std::string, DataFieldNode> fields{};
    DataGroups groups{};
};

/// A data set as nested groups: the top-level ones of each Usb.
using DataTree = std::map<std::int32_t, DataGroups>;

/// Throws std::runtime_error for an entry that is neither a group nor a field within one.
DataTree buildDataTree(const IDaten& daten, const IMetaDataValidierung& meta);

std::unique_ptr<IDaten> dataTreeToDaten(const DataTree& tree);

} // namespace ombrelrules_45_0
