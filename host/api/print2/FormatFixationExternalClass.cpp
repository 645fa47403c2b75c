/*
 * Copies print data fields into export variables by way of the format state's data set service,
 * and splits texts.
 */
#include "vexo/print2/FormatFixationExternalClass.h"

#include "vexo/print2/PrintException.h"

#include <boost/algorithm/string/split.hpp>

namespace vexo::print2 {

void FormatFixationExternalClass::exportDataField(FormatState& state, const std::string& field, SimplyTypedMap& exports,
                                                  const std::string& variable, bool optional,
                                                  const std::string& valuePrefix) {
    const auto* service = getDataSetService(state);
    // A missing service counts as a missing field: an optional one leaves the exports untouched, a
    // required one throws.
    if (const auto found = service ? service->findDataField(field) : nullptr)
        exports.setStringVariable(variable, valuePrefix + found->wert);
    else if (!optional)
        throw PrintException("Das Feld '" + field + "' fehlt in den Nutzdaten.");
}

DataSetServiceVexoDataImpl* FormatFixationExternalClass::getDataSetService(const FormatState& state) {
    const auto entry = state.getServices().find(DataSetServiceVexoDataImpl::getDataSetServiceName());
    // Null also when the service under this name is of another class.
    return entry == state.getServices().end() ? nullptr
                                              : dynamic_cast<DataSetServiceVexoDataImpl*>(entry->second.get());
}

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty text gives no piece, where boost::split would give one empty piece; "a;;b" split at
    // ';' still gives three.
    if (!text.empty())
        boost::split(pieces, text, [separator](char c) { return c == separator; });
    return pieces;
}

} // namespace vexo::print2
