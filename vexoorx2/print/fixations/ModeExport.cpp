/*
 * Writes the variables that tell how, when and by which version a printout was made, and names the
 * output file. The helpers at the top turn a code into text or pass over an empty value; the
 * methods fetch their input, call them and store the result. Only `bestimmeBetriebsmodus` writes
 * to the global variables, where its entry also marks the mode as settled. The others write to the
 * `exports` they are given. An unknown mode or period code is logged and still gives a variable,
 * whereas a missing data-set service or, for the versions, a missing tax case throws.
 */
#include "util/number/Conversions.h"
#include "util/text/Edit.h"
#include "util/text/Split.h"
#include "util/time/VexoDate.h"
#include "vexo/print2/Names.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/PrintNames.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/BaseFixation2.h"
#include "vexoorx2/print/fixations/Monatsname.h"
#include "vexoorx2/print/fixations/Prerequisites.h"

#include <algorithm>

namespace vexo::print2::businesslogic {
namespace {

using orx2::logDebug;
using orx2::logError;

/// The numbers in `operatingModeVariable`.
enum class OperatingMode : std::int32_t { server = 1, client = 2 };

struct Druckmodus {
    std::string_view name;
    std::string_view hinweis;
    // Makes `exportDruckmodus` log the `hinweis` as an error too; both variables are set either
    // way.
    bool isFault = false;
};

constexpr Druckmodus describe(std::int32_t modus) {
    switch (PrintMode(modus)) {
    case PrintMode::preview: return {"PREVIEW", "*** Entwurf ***"};
    case PrintMode::live: return {"LIVE", " "};
    case PrintMode::debug: return {"DEBUG", "*** Debugversion ***"};
    }
    // Reached only by a number that is none of the three modes; 0 is told apart from the rest.
    return modus == 0 ? Druckmodus{"UNKNOWN", "Unbekannter Druckmodus", true}
                      : Druckmodus{"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

/// Empty for an unknown code.
std::string describeZeitraum(std::string_view code) {
    constexpr std::int32_t kalenderjahr = 19;
    constexpr std::int32_t erstesQuartal = 41;
    constexpr std::int32_t letztesQuartal = 44;

    // The empty code has to be caught first, since `parseInt` takes numbers only.
    const auto number = code.empty() ? kalenderjahr : util::parseInt(code);
    if (number == kalenderjahr)
        return "Kalenderjahr";
    // 43 gives 43 - 41 + 1 = 3, so "3. Kalendervierteljahr".
    if (number >= erstesQuartal && number <= letztesQuartal)
        return util::toString(number - erstesQuartal + 1) + ". Kalendervierteljahr";
    // A number outside 1 to 12, such as 13, gives the empty text by which `exportZeitraum`
    // recognises an unknown code.
    return std::string(getMonatsname(number));
}

// For an empty value the variable is not touched, so one that was set before keeps its value.
void setUnlessEmpty(SimplyTypedMap& exports, std::string_view variable, std::string_view value) {
    if (!value.empty())
        exports.setStringVariable(variable, value);
}

} // namespace

void BaseFixation2::bestimmeBetriebsmodus(FormatState& state, FormatStateVariables& globals) {
    // Stands before the early return, so a missing service throws even when the mode is settled.
    require(getDataSetService(state), missing::dataSetForMode);
    // Leaves before the hooks too, so they run only in the call that settles the mode.
    if (globals.hasEntry(variable::betriebsmodus))
        return;

    const auto given = globals.getStringVariable(operatingModeVariable);
    if (!given)
        orx2::logWarn("Betriebsmodus per Variable ", operatingModeVariable,
                      " NICHT angegeben - Annahme: Client - Betrieb");

    // A missing variable counts as client. A number other than 1 and 2, such as 3, ends in the
    // default branch and is stored as unknown without a hook being called.
    switch (const auto mode = given ? OperatingMode(util::toInt(*given, 0)) : OperatingMode::client) {
    case OperatingMode::client:
        // Set before the hook runs, so that an override finds the mode in `globals`.
        globals.setStringVariable(variable::betriebsmodus, betriebsmodus::client);
        extensionHook1(globals);
        break;
    case OperatingMode::server:
        globals.setStringVariable(variable::betriebsmodus, betriebsmodus::server);
        extensionHook2(globals);
        break;
    default:
        globals.setStringVariable(variable::betriebsmodus, betriebsmodus::unbekannt);
        logError("Unbekannter Betriebsmodus von vexoprint: ", static_cast<std::int32_t>(mode));
    }
    // An assumed mode has been reported by the warning above.
    if (given)
        logDebug("VexoPrint Betriebsmodus: ", textOf(globals, variable::betriebsmodus));
}

void BaseFixation2::exportDruckmodus(std::int32_t modus, SimplyTypedMap& exports) {
    const auto druckmodus = describe(modus);
    if (druckmodus.isFault)
        logError(druckmodus.hinweis);
    exports.setStringVariable("export.druckmodus", druckmodus.name);
    exports.setStringVariable("export.druckmodus.hinweis", druckmodus.hinweis);
}

void BaseFixation2::exportVersionen(const IPrintDaten* daten, const FormatStateVariables& globals,
                                    SimplyTypedMap& exports) {
    // `steuerfallOf` turns missing print data into null, so this one check covers both, and it
    // throws before any variable is set.
    setUnlessEmpty(exports, "export.meta.fusstext", require(steuerfallOf(daten), missing::printData).getFusstext());

    // Engine "37, 2, 4, 0", plugin "checkAbc" and its version "1, 5, 0, 0" make the line end in
    // "37.2.4/Abc 1.5.0".
    const auto engine = formatSeparatedText(textOf(globals, engineVersionVariable));
    const auto plugin = removeCheckPrefix(textOf(globals, variable::pluginName));
    const auto version = formatSeparatedText(textOf(globals, variable::pluginVersion));
    exports.setStringVariable("export.meta.programmversion",
                              "gedruckt mit Vexo-Print " + engine + '/' + plugin + ' ' + version);
}

// Works from the inside out. The last part has to be cut off while the commas are still there,
// because the cut looks for the last one.
std::string BaseFixation2::formatSeparatedText(std::string_view version) {
    return util::removeAll(util::replaceAll(util::textBeforeLast(version, ","), ",", "."), " ");
}

std::string BaseFixation2::removeCheckPrefix(std::string_view name) {
    constexpr std::string_view prefix = "check";
    // Takes the prefix off once and only at the start; a name without it stays whole.
    return std::string(name.substr(name.starts_with(prefix) ? prefix.size() : 0));
}

void BaseFixation2::exportHashcode(std::string_view hashcode, SimplyTypedMap& exports) {
    setUnlessEmpty(exports, "export.hashcode", hashcode);
}

void BaseFixation2::exportErstellungszeit(const IPrintDaten* daten, SimplyTypedMap& exports) {
    const auto* steuerfall = steuerfallOf(daten);
    // Unlike in `exportVersionen`, a missing tax case does not stop the printout here.
    if (!steuerfall)
        return logError("Steuerfall ist nicht gesetzt!");
    const auto zeitpunkt = steuerfall->getUebermittlungszeitpunkt();
    if (zeitpunkt.empty())
        return logDebug("Uebermittlungszeitpunkt nicht gesetzt!");

    // Date and time are set together or, when the text cannot be parsed, not at all.
    if (util::VexoDate sent; util::parseVexoDate(zeitpunkt, sent)) {
        exports.setStringVariable("export.meta.datenuebermittlung.datum", sent.format("%d.%m.%Y"));
        exports.setStringVariable("export.meta.datenuebermittlung.zeit", sent.format("%H:%M:%S"));
    }
}

void BaseFixation2::exportZeitraum(SimplyTypedMap& exports, std::string_view variable, std::string_view jahr,
                                   std::string_view code) {
    const auto zeitraum = describeZeitraum(code);
    if (zeitraum.empty())
        logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", code, " - wird ignoriert");
    // The code "42" gives "2. Kalendervierteljahr" and the year. An unknown code leaves only the
    // year, behind a blank.
    exports.setStringVariable(variable, zeitraum + ' ' + std::string(jahr));
}

void BaseFixation2::setOutputFileName(const IPrintSteuerfall& steuerfall, std::string leading, std::string trailing,
                                      SimplyTypedMap& exports) {
    // Both texts are copies and can be changed in place. Each unsafe character becomes one
    // underscore, so the length stays the same.
    std::ranges::replace_if(leading, orx2::PrintUtils::isUnsafeInFileName, '_');
    std::ranges::replace_if(trailing, orx2::PrintUtils::isUnsafeInFileName, '_');
    // "A_" and "_C" around the base name "B" give "A_B_C.pdf", and "A_B_C_Preview.pdf" for a
    // preview.
    exports.setStringVariable("vexoprint.output.filename", leading + steuerfall.getDateinamenBasis() + trailing +
                                                               (steuerfall.istVorschau() ? "_Preview" : "") + ".pdf");
}

} // namespace vexo::print2::businesslogic
