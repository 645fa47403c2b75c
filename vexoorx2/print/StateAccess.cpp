/*
 * Fetches variable stores, the data-set service and field properties from a running print. Each
 * lookup hands back null when it fails, and the StateAccess members and getProperties also write
 * an error line, so callers need only test the result. The free findDataSetService stays silent.
 */
#include "vexoorx2/print/StateAccess.h"

#include "vexoorx2/host/Log.h"

namespace vexo::orx2 {

print2::BaseIntrusivePtr<print2::DataSetServiceVexoDataImpl> findDataSetService(const print2::FormatState& state,
                                                                                std::string_view name) {
    const auto entry = state.getServices().find(name);
    if (entry == state.getServices().end())
        return nullptr;
    // The cast gives null for a service of another class, so callers see the same result as for a
    // missing name.
    return boost::dynamic_pointer_cast<print2::DataSetServiceVexoDataImpl>(entry->second);
}

} // namespace vexo::orx2

namespace vexo::print2 {

using orx2::logError;

FormatStateVariables* StateAccess::getScopeVariables(FormatState& state, VariableScope scope) const {
    auto* variables = state.getVariables(scope);
    if (!variables)
        logError("Kann auf den ", store, " mit Gueltigkeitsbereich ", static_cast<std::int32_t>(scope),
                 " nicht zugreifen - ", consequence, '!');
    return variables;
}

BaseIntrusivePtr<DataSetServiceVexoDataImpl> StateAccess::lookupDataSetService(const FormatState& state) const {
    constexpr auto name = DataSetServiceVexoDataImpl::getDataSetServiceName();
    auto service = orx2::findDataSetService(state, name);
    if (!service)
        logError("Kann Service ", name, " zum Zugriff auf VexoData nicht auffinden - ", consequence);
    return service;
}

const SimplyTypedMap* getProperties(const DataField& field) {
    // The returned pointer still belongs to the field, so it must not be used after the field's
    // properties are gone.
    if (const auto* item = dynamic_cast<const DataItemDataField*>(&field); item && item->properties)
        return item->properties.get();
    logError("Fehler: aufruf mit DataField, das keine DataItem ist! "
             "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
    return nullptr;
}

} // namespace vexo::print2
