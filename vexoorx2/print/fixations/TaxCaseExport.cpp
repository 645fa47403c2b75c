/*
 * Exports what describes the tax case itself: its number, office, taxpayers, test mark, signature
 * status and kind of document. The methods stand alone, except that `exportSignaturstatus` builds
 * on `exportVersandart` and is the one that writes to the global variables. Lacking input is
 * logged or passed over, but the test mark and the dispatch throw without a tax case.
 * `exportDokumentTyp` reads the type of document back from `exports`, so for texts in sentences
 * that variable has to be set before the call.
 */
#include "util/number/Conversions.h"
#include "util/text/Trim.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Empfaenger.h"
#include "vexoorx2/payload/ORXDaten.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/BaseFixation2.h"
#include "vexoorx2/print/fixations/Prerequisites.h"

namespace vexo::print2::businesslogic {
namespace {

using orx2::logDebug;
using orx2::logError;

// Each condition that fails, be it no service, another kind of recipient or an unknown number,
// leads to the same fallback: the error is logged and the number takes the name's place.
std::string finanzamtNameOf(const orx2::ORXDaten& block, const plugin2::iface::IFinanzamtsdatenService* service) {
    if (service && block.getEmpfaengerId() == orx2::empfaengerId::finanzamt)
        if (const auto amt = service->getFinanzamtDaten(block.getEmpfaenger()))
            return amt->name2.empty() ? amt->name1 : amt->name1 + ' ' + amt->name2;
    logError("Kann Namen fuer Finanzamt mit Nr=", block.getEmpfaenger(), " nicht ermitteln - vermerke Nummer");
    return block.getEmpfaenger();
}

void logVersandart(const plugin2::iface::IProcessingOptions& steuerfall) {
    logDebug("Steuerfall Versandart: ", steuerfall.getVersandart());
}

/// Each keeps its full stop. There is always at least one.
std::vector<std::string_view> sentencesOf(std::string_view text) {
    // A full stop counts only with a blank behind it: "1.5" stays whole, but "z. B." is split.
    constexpr std::string_view boundary = ". ";
    std::vector<std::string_view> sentences;
    for (auto stop = text.find(boundary); stop != std::string_view::npos; stop = text.find(boundary)) {
        // In "A. B." the stop is at 1, so "A." is taken and the blank skipped with it. The pieces
        // are views into the caller's text, which must outlive them.
        sentences.push_back(text.substr(0, stop + 1));
        text.remove_prefix(stop + boundary.size());
    }
    // The rest behind the last boundary; for an empty text this is the one, empty, sentence.
    sentences.push_back(text);
    return sentences;
}

} // namespace

bool BaseFixation2::exportSteuernummer(const IFinanzamtsdatenService* service, const std::string& steuernummer,
                                       const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                       std::string_view variable) {
    // A missing service and a number that cannot be converted are treated alike.
    const auto formatted = service ? service->formatiereSteuernummer(steuernummer) : std::nullopt;
    if (!formatted) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        // The variable is left as it was.
        return false;
    }
    exports.setStringVariable(variable, textOf(parameters, "prefix.steuernummer") + *formatted);
    return true;
}

void BaseFixation2::exportFinanzamtName(const IPrintDaten* daten, SimplyTypedMap& exports) {
    if (!daten)
        return logError("Steuerfall ist nicht gesetzt!");
    // Gives null both for a missing block and for one of another type, so one check is enough.
    const auto* block = dynamic_cast<const orx2::ORXDaten*>(daten->getNutzdatenblock());
    if (!block)
        return logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
    exports.setStringVariable("export.meta.finanzamtname", finanzamtNameOf(*block, daten->getSteuerdienst()));
}

void BaseFixation2::exportSteuernamen(const DataSetServiceVexoDataImpl& service, const SimplyTypedMap& parameters,
                                      SimplyTypedMap& exports) {
    constexpr std::string_view steuernamen = "export.steuernamen";
    // Every value found gets a blank in front, so parts can simply be joined and trimmed at the
    // end.
    const auto part = [&](const std::string& path) { return spaced(findValue(service, path)); };

    const auto nachname = textOf(parameters, "feldid.stpfl1.nachname");
    const auto vorname = textOf(parameters, "feldid.stpfl1.vorname");
    // Parameters that name neither field mean that no name is wanted, which is no error.
    if (nachname.empty() && vorname.empty())
        return;

    const auto first = util::trim(part(nachname) + part(vorname));
    if (!first.empty()) {
        const auto second =
            part(textOf(parameters, "feldid.stpfl2.nachname")) + part(textOf(parameters, "feldid.stpfl2.vorname"));
        // " und" needs no blank behind it, as `second` starts with one: "A B" and " C D" give "A B
        // und C D".
        exports.setStringVariable(steuernamen, second.empty() ? first : util::trim(first + " und" + second));
    } else if (textOf(parameters, "stpfl.name.optional") == jaNein(true)) {
        // Sets the variable to an empty text, so that it exists although no name was found.
        exports.setStringVariable(steuernamen, "");
    } else {
        // The message shows the configured field paths, not values from the payload.
        logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname, "< oder >", vorname,
                 "< muss im Nutzdatensatz vorhanden sein.");
    }
}

void BaseFixation2::exportTestmerker(const DataSetServiceVexoDataImpl& service, SimplyTypedMap& exports) {
    // Throws before either variable is set.
    const auto& steuerfall = require(steuerfallOf(service.getPrintDaten()), missing::printData);
    const auto testmerker = steuerfall.getTestmerker();
    exports.setStringVariable("datensatz.testmerker", testmerker);
    logDebug("Testmerker: ", testmerker);
    logDebug("Hersteller: ", steuerfall.getHersteller());

    // Empty, "0" and nine zeros stand for a real case; every other text makes it a test case.
    const bool istTestfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    logDebug(istTestfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable("export.steuerfall.istTestfall", jaNein(istTestfall));
}

bool BaseFixation2::exportVersandart(const IPrintDaten* daten) {
    const auto* steuerfall = steuerfallOf(daten);
    // Checked by hand instead of with `require`, because the error is also logged before the
    // throw.
    if (!steuerfall) {
        logError("Kein Steuerfall übergeben!");
        throw missing::taxCaseForDispatch.exception();
    }
    logVersandart(*steuerfall);
    // The kind of dispatch is only logged; the answer comes from the case's signature alone.
    return steuerfall->istSigniert();
}

void BaseFixation2::exportSignaturstatus(FormatStateVariables& globals, const IPrintDaten* daten) {
    // The qualified name bypasses virtual dispatch, so an override of `exportVersandart` has no
    // effect here. It comes first and so throws without a tax case even when the status is already
    // set.
    const bool signiert = BaseFixation2::exportVersandart(daten);
    if (globals.hasEntry(variable::istSigniert))
        return logDebug("Ausdruck gilt bereits als signiert: ", textOf(globals, variable::istSigniert));

    // Needs no null check, since the call above has thrown if there is no tax case.
    logVersandart(*daten->getSteuerfall());
    globals.setStringVariable(variable::istSigniert, jaNein(signiert));
    logDebug(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exports) {
    exports.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportDokumentTyp(bool inSaetzen, bool andererText, const DokumentTexte& keys,
                                      const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const std::string beschreibung = "export.block103031.beschreibung";
    // Only this branch sets the signature line.
    if (!inSaetzen) {
        exports.setStringVariable(beschreibung,
                                  textOf(parameters, andererText ? keys.andereBeschreibung : keys.beschreibung));
        exports.setStringVariable("export.block1030.unterschriftlinie", textOf(parameters, keys.unterschriftlinie));
        return;
    }

    const auto text = textOf(parameters, andererText ? keys.andereSaetze : keys.saetze);
    // Other types of document get the whole text in one variable.
    if (!istKurzdokument(textOf(exports, variable::dokumentTyp)))
        return exports.setStringVariable(beschreibung, text);
    // "A. B." sets ".1" to "A." and ".2" to "B.". The sentences point into `text`, so it has to
    // stay a named local.
    for (std::int32_t n = 1; const auto sentence : sentencesOf(text))
        exports.setStringVariable(beschreibung + '.' + util::toString(n++), sentence);
    // The text now stands in the numbered variables, and the plain one gets a dash.
    exports.setStringVariable(beschreibung, "-");
}

} // namespace vexo::print2::businesslogic
