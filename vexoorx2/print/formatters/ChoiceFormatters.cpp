/*
 * Chooses the printed text for yes/no and enumeration fields. Each `textsOf` returns the text to
 * print first and the raw value second. The wording comes from global variables of the format
 * state, while local variables switch the behaviour for a field.
 */
#include "util/text/Edit.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/formatters/Formatters.h"

namespace vexo::print2::businesslogic::formatter {
namespace {

/// The value within the template's text for that answer; by itself when there is no such text.
std::string drucktext(const FieldContext& context, bool answer) {
    const auto text = textOf(context.formatState.getVariables(VariableScope::global),
                             answer ? "k_true_drucktext" : "k_false_drucktext");
    // The text "Wert: ${wert}" and the value "5" give "Wert: 5".
    return text.empty() ? context.dataField.wert : util::replaceAll(text, "${wert}", context.dataField.wert);
}

bool hasLocalVariable(const FieldContext& context, std::string_view name) {
    const auto* locals = context.formatState.getVariables(VariableScope::local);
    // There may be no local variables at all, hence the null check.
    return locals && locals->hasEntry(name);
}

std::string jaWert(const FieldContext& context) {
    constexpr std::string_view name = "jaWert";
    return hasLocalVariable(context, name) ? textOf(context.formatState.getVariables(VariableScope::local), name)
                                           : "true";
}

} // namespace

Formatter::Texts JaFormatter::textsOf(const FieldContext& context) const {
    // Takes the text for yes whatever the value is.
    return {drucktext(context, true), context.dataField.wert};
}

Formatter::Texts JaNeinFormatter::textsOf(const FieldContext& context) const {
    const auto& wert = context.dataField.wert;
    // With `jaWert` set to "false", the value "false" counts as yes and prints "Ja".
    const bool answer = wert == jaWert(context);
    // These two values get fixed words, without a look at the template's texts.
    if (wert == "true" || wert == "false")
        return {answer ? "Ja" : "Nein", wert};
    return {drucktext(context, answer), wert};
}

Formatter::Texts EnumerationFormatter::textsOf(const FieldContext& context) const {
    const auto& field = context.dataField;
    // The variable only has to exist; its value is not read. Without print data the raw value is
    // printed.
    if (context.printDaten && hasLocalVariable(context, "oberflaechenwertDrucken"))
        return {context.printDaten->getOberflaechenwert(field.kennung, field.wert), field.wert};
    return {field.wert, field.wert};
}

} // namespace vexo::print2::businesslogic::formatter
