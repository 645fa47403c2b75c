/*
 * Exports the variables that a printout takes from the tax case, the engine's global variables and
 * the data fields that the parameters list. evaluate first obtains the objects it cannot do
 * without and then runs the single exports in a fixed order, with the shared exports map
 * collecting their results. Debug variables are a last group of fields, exported only in debug
 * mode and found by numbered IDs.
 */
#include "vexoorx2/print/fixations/BaseFixation2.h"

#include "util/number/Conversions.h"
#include "vexo/print2/Names.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/StateAccess.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/Prerequisites.h"

namespace vexo::print2::businesslogic {
namespace {

using orx2::logDebug;
using orx2::logError;

/// 0 when the engine has set none.
std::int32_t printModeIn(const FormatStateVariables& globals) {
    return globals.getIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE()).value_or(0);
}

void exportDebugVariable(const DataField& field, const std::string& baseName, SimplyTypedMap& exports) {
    // A field without properties is passed over silently; one that has properties but lacks this
    // one is logged.
    const auto* properties = getProperties(field);
    if (!properties)
        return;
    // The property named like the base ID holds the name of the variable to set, and the field's
    // own value becomes its content.
    if (const auto name = properties->getStringVariable(baseName))
        exports.setStringVariable(*name, field.wert);
    else
        logError("Bei Feld mit ID >", baseName, "< ist die Eigenschaft >", field.kennung,
                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
}

} // namespace

void BaseFixation2::evaluate(FormatState& state, const std::vector<std::string>&, const SimplyTypedMap& parameters,
                             SimplyTypedMap& exports) {
    // The required objects are fetched before the first export, and from here on they are used as
    // references without further null checks.
    const auto& service = require(getDataSetService(state), missing::dataSet);
    const auto* daten = service.getPrintDaten();
    const auto& steuerfall = require(steuerfallOf(daten), missing::printData);
    auto& globals = require(getVariables(state, VariableScope::global), missing::globals);

    exportSignaturstatus(globals, daten);
    exportTestmerker(service, exports);
    bestimmeBetriebsmodus(state, globals);
    exportVersionen(daten, globals, exports);
    exportHashcode(steuerfall.getHashcode(), exports);
    exportErstellungszeit(daten, exports);
    // Both calls use the same prefix and differ only in the list they read and in the optional
    // flag handed to exportDataField.
    getFeldvariablenPrefix(state, parameters, exports, "feldvariablen.feldids", /*optional=*/false);
    getFeldvariablenPrefix(state, parameters, exports, "feldvariablen.feldids.optional", /*optional=*/true);
    exportFeldvariablen(state, exports, "VexoPrintDebugVariable");
    exportDruckmodus(printModeIn(globals), exports);
    exports.setStringVariable("export.ist_erste_seite_druck", steuerfall.istErsteSeiteDruck() ? "1" : "0");
    exports.setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::getFeldvariablenPrefix(FormatState& state, const SimplyTypedMap& parameters,
                                           SimplyTypedMap& exports, std::string_view listKey, bool optional) {
    const auto prefix = textOf(parameters, "prefix.feldvariablen");
    // The prefix is joined to the ID without a separator: with the prefix "export.feld." the field
    // "a" is exported as "export.feld.a".
    for (const auto& field : PrintUtil_splitStringX(textOf(parameters, listKey), ','))
        exportDataField(state, field, exports, prefix + field, optional, "");
}

void BaseFixation2::exportFeldvariablen(FormatState& state, SimplyTypedMap& exports, const std::string& baseName) {
    // Plain null checks instead of require: whatever is missing here ends only this step, and
    // evaluate goes on with the next export.
    const auto* service = getDataSetService(state);
    if (!service)
        return;
    if (!service->getPrintDaten())
        return logError(
            "Keine Steuerfalldaten vorhanden. Besteht eine VexoData Anbindung? Klasse nicht funktionsfaehig!");
    const auto* globals = getVariables(state, VariableScope::global);
    if (!globals)
        return;
    if (PrintMode(printModeIn(*globals)) != PrintMode::debug)
        return logDebug(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");

    // The numbers start at 1 and must have no gaps, because the first ID that is not found ends
    // the loop: with .1, .2 and .4 present, .4 is not reached.
    for (std::int32_t n = 1; const auto field = service->findDataField(baseName + '.' + util::toString(n)); ++n)
        exportDebugVariable(*field, baseName, exports);
}

} // namespace vexo::print2::businesslogic
