/*
 * Prepares the variables that the print template fills in. evaluate sets the plug-in's id and
 * version globally, lets BaseFixation2 do the common exports, and then adds what comes from the
 * balance sheet itself: closing date, tax number, sender and output file name. The helpers above
 * it fetch values from the payload block and cut dates and the supplier's text into parts.
 */
#include "plugins/quorvel/common/print/TarmekoVorbereitung.h"

#include "plugins/quorvel/common/Feldnamen.h"
#include "plugins/quorvel/common/PluginIdentity.h"
#include "util/number/Conversions.h"
#include "util/text/Split.h"
#include "vexo/print2/PrintException.h"
#include "vexoorx2/host/TraceScope.h"
#include "vexoorx2/payload/ORXDaten.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/BaseFixation2.h"
#include "vexoorx2/print/fixations/Monatsname.h"

namespace vexo::print2 {
namespace {

using namespace businesslogic;

const orx2::ORXDaten& blockOf(const plugin2::iface::IPrintDaten* daten) {
    if (!daten)
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine VexoData Anbindung? "
                             "Klasse nicht funktionsfaehig - TarmekoVorbereitung wird abgebrochen");
    // The cast gives null both for a missing block and for one of another type, so one check
    // covers the two.
    const auto* block = dynamic_cast<const orx2::ORXDaten*>(daten->getNutzdatenblock());
    if (!block)
        throw PrintException("Steuerfalldaten liegen in einem unerwarteten Format vor");
    return *block;
}

// Reads the first instance of a field, for example
// "/Kontext/gcd/gcd:genInfo.report.period.fiscalYearEnd". Callers treat an empty text as no value.
std::string stammdatum(const orx2::ORXDaten& block, std::string_view feldname) {
    return block.getWert(orx2::ORXIdentifier("/Kontext/gcd/" + std::string(feldname), {1, 1}));
}

/// A date as "2021-12-31".
struct IsoDatum {
    std::string text;

    // Only the length is compared, which is 10. That keeps the positions cut out by spelledOut
    // within the text.
    bool isComplete() const { return text.size() == std::string_view("JJJJ-MM-TT").size(); }
    std::string jahr() const { return text.substr(0, 4); }

    /// "31. Dezember 2021". It must be complete.
    std::string spelledOut() const {
        const auto monat = getMonatsname(util::toInt(text.substr(5, 2), 0));
        return text.substr(8, 2) + ". " + std::string(monat) + ' ' + jahr();
    }
};

/// The header names the data supplier in pieces between semicolons, of which any number may be missing at the end.
Absender absenderOf(const std::string& datenLieferant) {
    // The values are positions in the split text; 4 and 7 are not used. "A;Weg;5;b;x;12345;Ort"
    // gives the street "Weg 5b", the postcode 12345 and the town Ort, drops the x and leaves
    // telephone and e-mail empty.
    enum Piece : std::size_t { name, strasse, hausnummer, zusatz, plz = 5, ort, telefon = 8, email, count };

    auto pieces = util::split(datenLieferant, ";");
    // The blank separates street and house number. It is added before the resize, so that a
    // supplier with only a name gets an empty street and not a lone blank.
    if (pieces.size() > strasse)
        pieces[strasse] += ' ';
    // Pads with empty texts, or cuts, to ten pieces, which makes each index below valid.
    pieces.resize(count);
    return {.name = pieces[name],
            .strasse = pieces[strasse] + pieces[hausnummer] + pieces[zusatz],
            .plz = pieces[plz],
            .ort = pieces[ort],
            .telefon = pieces[telefon],
            .email = pieces[email]};
}

} // namespace

void TarmekoVorbereitung::evaluate(FormatState& state, const std::vector<std::string>& required,
                                   const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const orx2::TraceScope trace(orx2::LogLevel::trace, "vexo::print2::TarmekoVorbereitung::evaluate");
    // Without a data set service the method ends quietly and exports nothing; the checks after it
    // throw.
    const auto* service = getDataSetService(state);
    if (!service)
        return;
    auto* globals = getVariables(state, VariableScope::global);
    if (!globals)
        throw PrintException("Keine globalen Variablen gefunden - TarmekoVorbereitung wird abgebrochen");
    globals->setStringVariable(variable::pluginName, m_pluginId);
    globals->setStringVariable(variable::pluginVersion, tarmeko::productVersion);

    const auto* daten = service->getPrintDaten();
    // Must stay ahead of the uses of `daten` below, since it is blockOf that rejects a null
    // pointer.
    const auto& block = blockOf(daten);

    BaseFixation2 base;
    base.evaluate(state, required, parameters, exports);
    const auto& steuerfall = *daten->getSteuerfall(); // Without one, `base` has thrown.
    base.exportUnterfallart(steuerfall.getUnterfallart(), exports);
    base.exportSteuernamen(*service, parameters, exports);
    base.exportFinanzamtName(daten, exports);

    const IsoDatum stichtag{stammdatum(block, tarmeko::feldname::bilanzstichtag)};
    // For "2021-12-31" this exports "31. Dezember 2021". An incomplete date exports nothing here.
    if (stichtag.isComplete())
        exports.setStringVariable(variable::veranlagungszeitraum, stichtag.spelledOut());

    const auto steuernummer = stammdatum(block, tarmeko::feldname::steuernummer);
    if (steuernummer.empty())
        orx2::logDebug("Tarmeko-Steuerfall enthaelt keine Steuernummer - wird ignoriert!");
    else
        base.exportSteuernummer(daten->getSteuerdienst(), steuernummer, parameters, exports, "export.steuernummer");

    const AbsenderBlock sender{parameters, exports, 1, textOf(parameters, "absender.datenlieferant.ueberschrift")};
    sender.write(absenderOf(block.getDatenLieferant()));
    // A missing date or tax number reaches this call as an empty text, so the file name is set in
    // either case.
    base.setOutputFileName(steuerfall, stichtag.jahr(), steuernummer, exports);
}

} // namespace vexo::print2
