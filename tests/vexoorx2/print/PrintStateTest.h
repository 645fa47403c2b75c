#pragma once

#include "tests/vexoorx2/support/HostedTest.h"
#include "vexo/print2/DataSetServiceVexoDataImpl.h"
#include "vexoorx2/print/entry/PrintDaten.h"

namespace vexo::print2 {

using Variables = std::map<std::string, std::string>;

/// A print as the engine sets it up: the global scope, and the data-set service over a block.
class PrintStateTest : public test::HostedTest {
protected:
    PrintStateTest() { serve(&daten); }

    void serve(const plugin2::iface::IPrintDaten* served) {
        service = makeObject<DataSetServiceVexoDataImpl>(served);
        state.getServices()[std::string(DataSetServiceVexoDataImpl::getDataSetServiceName())] = service;
    }

    /// Makes these the block's only values.
    void setFields(const Variables& fields) {
        block.getFeldWerte().clear();
        for (const auto& [key, value] : fields)
            block.addWert(orx2::ORXIdentifier(key, {1, 1}), value);
    }

    /// The map's own variables below a prefix, without it.
    static Variables entriesOf(const SimplyTypedMap& map, const std::string& prefix = "") {
        Variables entries;
        for (const auto& [name, value] : map.getEntries())
            if (name.starts_with(prefix))
                entries[name.substr(prefix.size())] = toText(value);
        return entries;
    }

    static SimplyTypedMap mapOf(const Variables& variables) {
        SimplyTypedMap map;
        for (const auto& [name, value] : variables)
            map.setStringVariable(name, value);
        return map;
    }

    orx2::ORXDaten block;
    orx2::PrintDaten daten{
        block, {.meta = &test::sample::bilanz(), .steuerfall = &request.options, .steuerdienst = &taxOffices}};
    BaseIntrusivePtr<DataSetServiceVexoDataImpl> service;
    FormatState state;
    FormatStateVariables& globals = state.openScope();
};

} // namespace vexo::print2
