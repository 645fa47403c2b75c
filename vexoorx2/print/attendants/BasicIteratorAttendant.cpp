/*
 * Prepares the local variables from which a template prints a field. The onBegin callbacks record
 * the current form, sub-area or row, and mark where a block starts. onDataField then uses up that
 * mark, sets the subject area and key number, and calls createFieldContext for the formatted
 * texts. As the class itself holds nothing between calls, what one callback leaves for a later one
 * lies in the variables of the FormatState.
 */
#include "vexoorx2/print/attendants/BasicIteratorAttendant.h"

#include "util/number/Conversions.h"
#include "util/text/Split.h"
#include "vexo/print2/Names.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/StateAccess.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/attendants/Schluesseltexte.h"
#include "vexoorx2/print/formatters/FormatterRegistry.h"

namespace vexo::print2 {
namespace {

using orx2::logDebug;
using orx2::logError;

constexpr StateAccess access{.store = "Variablenspeicher", .consequence = "wird ignoriert"};

/// 1 from the start of a block up to its first field.
constexpr std::string_view blockStartFlag = "setzeAbstandVorErstemFeld";

FormatStateVariables* localsOrIgnore(FormatState& state) {
    return access.getScopeVariables(state, VariableScope::local);
}

// Differs from localsOrIgnore only in the error line. Both return null without a local scope, and
// their callers then set nothing.
FormatStateVariables* localsOrAbort(FormatState& state) {
    auto* locals = state.getVariables(VariableScope::local);
    if (!locals)
        logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return locals;
}

void markBlockStart(FormatStateVariables& block) {
    block.setIntVariable(blockStartFlag, 1);
}

// The space is handled as text, so the default is the string "5" and not a number. A template that
// defines the variable overrides it.
std::string spaceBeforeBlock(const FormatStateVariables& locals) {
    constexpr std::string_view name = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    constexpr std::string_view fallback = "5";
    if (auto space = locals.getStringVariable(name))
        return std::move(*space);
    logDebug("Abstandswert nicht als Variable '", name,
             "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", fallback);
    return std::string(fallback);
}

// The flag is read through the field's locals, but the 0 is written to the enclosing scope.
// Without an enclosing scope the flag stays as it is. When the flag is missing or not 1, the space
// variable is not touched.
void consumeBlockStart(FormatState& state, FormatStateVariables& locals) {
    if (locals.getIntVariable(blockStartFlag) != 1)
        return;
    locals.setStringVariable(spaceBeforeVariable, spaceBeforeBlock(locals));
    if (auto* block = state.getEnclosingVariables())
        block->setIntVariable(blockStartFlag, 0);
}

void setAndLog(FormatStateVariables& locals, std::string_view name, std::string_view value) {
    locals.setStringVariable(name, value);
    logDebug('\t', name, "\t:\t", value);
}

std::string getVeranlagungszeitraum(FormatState& state) {
    return textOf(localsOrIgnore(state), variable::veranlagungszeitraum);
}

} // namespace

void BasicIteratorAttendant::onBeginScope(FormatState& state) {
    if (auto* locals = localsOrAbort(state))
        markBlockStart(*locals);
}

void BasicIteratorAttendant::onBeginVordruck(FormatState& state, const FormatTemplateInstanceAbstract& form,
                                             std::int32_t number) {
    if (auto* locals = localsOrIgnore(state)) {
        locals->setStringVariable("vordrucknr", util::toString(number));
        locals->setStringVariable("vordruck.name", form.getTemplate().name);
    }
}

void BasicIteratorAttendant::onBeginUntersachbereich(FormatState& state, std::int32_t number) {
    if (auto* locals = localsOrIgnore(state))
        locals->setStringVariable("untersachbereich.aktuellerUSB", util::toString(number));
}

// Each row counts as the start of a block, so its first field gets the space above it just like
// the first field of a scope.
void BasicIteratorAttendant::onBeginMziBereich(FormatState& state, std::int32_t row) {
    if (auto* locals = localsOrIgnore(state)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", util::toString(row));
        markBlockStart(*locals);
    }
}

void BasicIteratorAttendant::onDataField(FormatState& state, const DataField& field) {
    auto* locals = localsOrAbort(state);
    if (!locals)
        return;
    logDebug("Befuellung des Contexts mit Context-ID=", locals->getContextId(),
             "mit Werten aus Feld mit Kennung = ", field.kennung);
    consumeBlockStart(state, *locals);

    // This value is the same for each field, whether or not a subject area follows.
    locals->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (field.sachbereich)
        setAndLog(*locals, getPrintOutput_VAR_FIELD_SB(), *field.sachbereich);
    else
        logDebug("Kein Sachbereich fuer Feld mit ID=", field.kennung, " gesetzt");

    // createFieldContext fills both strings through references. The printed value is stored for
    // each field, the second one only for a field with a key number.
    std::string wert;
    std::string kzWert;
    createFieldContext(state, field, wert, kzWert);
    locals->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), wert);

    if (field.kennzahl) {
        setAndLog(*locals, getPrintOutput_VAR_FIELD_KZ(), *field.kennzahl);
        locals->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kzWert);
    } else {
        // Neither key-number variable is written here, so a value that the scope already holds for
        // them stays.
        logDebug("Keine Kennzahl fuer Feld mit ID=", field.kennung, " gesetzt");
    }
}

void BasicIteratorAttendant::createFieldContext(FormatState& state, const DataField& field, std::string& wert,
                                                std::string& kzWert) {
    using namespace businesslogic::formatter;
    // The field's format alone selects the formatter. It returns the printed value and may write
    // the key-number value through the pointer.
    const auto& formatter = FormatterRegistry::getInstance().getFormatter(field.feldformat);

    FieldContext context{field, state, getVeranlagungszeitraum(state)};
    // A missing service does not stop the formatting: the context just goes without print data,
    // and the formatter still runs.
    if (const auto service = access.lookupDataSetService(state))
        context.printDaten = service->getPrintDaten();
    else
        logError("DataSetService nicht gefunden - wird ignoriert");
    wert = formatter.format(context, &kzWert);
}

// The table has no key 0, so a value that converts to the fallback 0 gives the text for an unknown
// key.
std::string BasicIteratorAttendant::translateBerufSchluessel(const DataField& field) {
    return std::string(getBerufText(util::toInt(field.wert, 0)));
}

std::string BasicIteratorAttendant::translateReligionSchluessel(FormatState& state, const DataField& field,
                                                                std::int32_t veranlagungszeitraum) {
    const auto service = access.lookupDataSetService(state);
    if (!service)
        return {};
    logDebug("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
    logDebug("Religionskey wird ersetzt");

    // Key "10" only says that the name stands elsewhere. For an identifier ending in "/0100402"
    // the name is read from field "0100422" and returned as it is, even when empty. If there is no
    // such field, the general text for key "10" is used.
    if (field.wert == freieReligion) {
        logDebug("freieReligionField gelesen.");
        if (const auto name = getFreieReligionFeld(util::textAfterLast(field.kennung, "/")))
            if (const auto freitext = service->findDataField(*name))
                return freitext->wert;
    }
    return std::string(getReligionText(field.wert, veranlagungszeitraum));
}

} // namespace vexo::print2
