#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"

#include <functional>
#include <memory>

namespace ombrelrules_45_0 {

class ITableCache;

/// Never null. `getTableCache` is called only for a table enumeration. Its exceptions and
/// those of the format's constructor pass through.
std::unique_ptr<const IFormatDefinition>
erzeugeFormatDefinition(const FormatDaten& daten, const std::function<const ITableCache&()>& getTableCache);

} // namespace ombrelrules_45_0
