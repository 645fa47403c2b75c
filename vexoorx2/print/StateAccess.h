#pragma once

#include "vexo/print2/DataSetServiceVexoDataImpl.h"

namespace vexo::orx2 {

/// Null when the state has no service of that name, or one of another class.
print2::BaseIntrusivePtr<print2::DataSetServiceVexoDataImpl> findDataSetService(const print2::FormatState& state,
                                                                                std::string_view name);

} // namespace vexo::orx2

namespace vexo::print2 {

/// Reaches into a print's state for a class that can do without what it finds there. Whatever is missing gives null
/// and an error line, worded as the members say.
struct StateAccess {
    std::string_view store;       ///< What the line calls a variable store.
    std::string_view consequence; ///< How the line ends.

    FormatStateVariables* getScopeVariables(FormatState& state, VariableScope scope) const;
    BaseIntrusivePtr<DataSetServiceVexoDataImpl> lookupDataSetService(const FormatState& state) const;
};

/// Null, with an error line, for a field that is no data item or has no properties.
const SimplyTypedMap* getProperties(const DataField& field);

} // namespace vexo::print2
