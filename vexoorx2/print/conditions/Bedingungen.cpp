/*
 * Decides the conditions under which a template prints something. Each evaluate reads the given
 * field, the global variables or the data set's current field, and changes none of them. Missing
 * stores, services or fields lead to false, so a template must be able to do without what the
 * condition guards.
 */
#include "vexoorx2/print/conditions/Bedingungen.h"

#include "vexo/print2/Names.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/Variables.h"

namespace vexo::print2 {
namespace {

using orx2::logDebug;

constexpr std::string_view noField = "keine Daten vorhanden";

// Logs the reason and hands the result on, so both fit into one return. Behind "&&" it runs only
// if the left side holds, so those reasons are logged for a true result only.
bool because(bool result, const auto&... reason) {
    logDebug(reason...);
    return result;
}

void logAssumption(std::string_view missingInformation) {
    orx2::logError(missingInformation, " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
}

} // namespace

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state, const DataField*) {
    const auto* globals = getScopeVariables(state, VariableScope::global);
    if (!globals || !lookupDataSetService(state))
        return false;

    const auto modus = globals->getStringVariable(variable::betriebsmodus);
    // An unknown mode is only logged. The later tests still run and may yet give true.
    if (!modus || modus == betriebsmodus::unbekannt)
        logAssumption("Es liegt keine Information ueber den Betriebsmodus vor");
    if (modus == betriebsmodus::server || textOf(globals, variable::dokumentTyp) == "FZD")
        return false;

    // A print mode other than live settles the answer without a look at the signature. If the mode
    // is missing, the signature decides.
    const auto printMode = globals->getIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE());
    if (printMode && PrintMode(*printMode) != PrintMode::live)
        return true;

    const auto signiert = globals->getStringVariable(variable::istSigniert);
    if (!signiert)
        logAssumption("Es liegt keine Information vor, ob der Steuerfall signiert ist");
    // An empty optional differs from "ja", so a missing signature entry gives false.
    return signiert == jaNein(true);
}

bool Bedingung_hatKennzahl::evaluate(FormatState&, const DataField* field) {
    if (!field)
        return because(false, noField);
    return field->kennzahl && because(true, "eine kennzahl vorhanden ");
}

bool Bedingung_mziIstEins::evaluate(FormatState&, const DataField* field) {
    if (!field)
        return because(false, noField);
    if (!field->mzi)
        return because(false, "kein Mzi");
    return field->mzi == 1 && because(true, "Mzi ist 1");
}

bool Bedingung_hatUntersachbereich::evaluate(FormatState& state, const DataField* field) {
    if (!field)
        return because(false, noField);
    // The service is needed only to be present here; without it the globals count as missing too.
    const auto* globals = lookupDataSetService(state) ? getScopeVariables(state, VariableScope::global) : nullptr;
    if (!globals || istKurzdokument(textOf(globals, variable::dokumentTyp)))
        return false;
    return field->untersachbereich ? because(true, "hat USB") : because(false, "hat kein USB");
}

bool Bedingung_sachbereichGewechselt::evaluate(FormatState& state, const DataField*) {
    const auto service = lookupDataSetService(state);
    const auto* globals = service ? getScopeVariables(state, VariableScope::global) : nullptr;
    if (!globals)
        return false;

    // The field comes from the service, not from the parameter, which is ignored.
    const auto* field = service->getCurrentDataField();
    if (!field)
        return because(false, noField);
    if (!field->sachbereich)
        return because(false, "Kein aktueller Sachbereich");

    // The last area is only read here, so repeated calls agree until that variable or the current
    // field changes.
    const auto last = globals->getStringVariable(getContext_KEY_LETZTER_SB());
    if (!last)
        return because(true, "Kein vorangangener Sachbereich");
    logDebug("Letzter Sachbereich ist=", *last);
    return field->sachbereich != last && because(true, "Aktueller Sachbereich ist=", *field->sachbereich);
}

} // namespace vexo::print2
