/*
 * Publishes the properties of a data item as local variables, so that templates can print them.
 * onStart reads the mode from the configuration and has to run before the first field, since
 * onDataField asks exportProperty for each name and that depends on the mode. Until then the
 * host's names are passed through.
 */
#include "vexoorx2/print/attendants/PropertyPublisherAttendant.h"

#include "util/text/Case.h"
#include "vexo/print2/Names.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/StateAccess.h"
#include "vexoorx2/print/Variables.h"

namespace vexo::print2 {
namespace {

using Host = DataItemSetVexoData2;

// Built once, on the first call. The keys are views, so the names that the host class returns must
// outlive the map. The index entry ends in a dot because a level is appended to it.
const std::map<std::string_view, std::string_view>& getPropertyMapping() {
    static const std::map<std::string_view, std::string_view> mapping = {
        {Host::getPropertyFeldkennung(), "feld.kennung"},
        {Host::getPropertyKennzahl(), "feld.kennzahl"},
        {Host::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
        {Host::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
        {Host::getPropertyMzi(), "feld.mzi"},
        {Host::getPropertySachbereich(), "feld.sachbereich"},
        {Host::getPropertySonderdruck(), "feld.sonderdruck"},
        {Host::getPropertyUntersachbereich(), "feld.untersachbereich"},
        {Host::getPropertyWert(), "feld.wert"},
        {Host::getPropertyWertlaenge(), "feld.wert.laenge"},
        {Host::getPropertyFormat(), "feld.format"},
        {Host::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
        {Host::getPropertyIndex(), "feld.index."},
        {Host::getPropertyFeldformat(), "feld.feldformat.wird.nicht.exportiert"},
        {Host::getPropertyErste_seite_feld(), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
    };
    return mapping;
}

} // namespace

void PropertyPublisherAttendant::onStart(FormatState&) {
    // Upper-casing makes the setting independent of case. A missing configuration or variable
    // reads as empty text and so selects passing through.
    const bool mapping = util::utf8str::toUpper(textOf(getConfiguration(), "exportModus")) == "MAPPING";
    m_exportModus = mapping ? ExportModus::mapping : ExportModus::durchreichen;
}

void PropertyPublisherAttendant::onDataField(FormatState& state, const DataField& field) {
    auto* locals = state.getVariables(VariableScope::local);
    const auto* properties = getProperties(field);
    // Without locals or properties the whole field is skipped. getProperties has then already
    // logged its own failure.
    if (!locals || !properties)
        return;

    for (const auto& [property, value] : properties->getEntries()) {
        // A name can be missing only in mapping mode. An unmapped or empty property is logged and
        // skipped, and the loop goes on with the others.
        const auto name = exportProperty(property);
        if (!name)
            orx2::logError("Fehlende Information, worunter die Property [", property,
                           "] veroeffentlicht werden soll - wird ignoriert");
        else if (std::holds_alternative<std::monostate>(value))
            orx2::logWarn("Property nicht exportiert: ", property);
        else
            locals->addEntry(*name, value);
    }
}

std::optional<std::string> PropertyPublisherAttendant::exportProperty(std::string_view property) const {
    if (m_exportModus == ExportModus::durchreichen)
        return std::string(property);

    // The index properties share one entry, and keep the level that follows its name.
    const auto stem = property.starts_with(Host::getPropertyIndex()) ? Host::getPropertyIndex() : property;
    const auto entry = getPropertyMapping().find(stem);
    if (entry == getPropertyMapping().end())
        return std::nullopt;
    // For an index property, what follows the stem is kept: a trailing "2" gives "feld.index.2".
    // For other properties the stem is the whole name, so nothing is appended.
    return std::string(entry->second).append(property.substr(stem.size()));
}

} // namespace vexo::print2
