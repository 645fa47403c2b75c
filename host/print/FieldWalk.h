#pragma once

#include "vexo/print2/DataSetServiceVexoDataImpl.h"
#include "vexo/print2/IteratorAttendant.h"

#include <functional>
#include <span>

namespace vexo::host::print {

using Attendants = std::vector<print2::BaseIntrusivePtr<print2::IteratorAttendant>>;

/// Walks the fields of the service's print data form by form, and in each by sub-area, group and row, and tells the
/// attendants where it is. `printField` is called once they have all seen a field.
void walkFields(print2::DataSetServiceVexoDataImpl& dataSet, print2::FormatState& state, const Attendants& attendants,
                const std::function<void(const print2::DataField&)>& printField);

} // namespace vexo::host::print
