/*
 * Turns the ordered value list of a made-up filing into input for the validator, runs the full
 * check and returns its messages. Filing::with appends to a copy, and toDaten relies on that order
 * to let later values override earlier ones.
 */
#include "tests/rules/generated/support/Filing.h"

#include "rules/generated/QZValidator_vexo_bilanz_13.h"
#include "rules/runtime/boundary/LoggerImpl.h"
#include "rules/runtime/boundary/ValidierungsModus.h"

#include <map>

namespace vexo_bilanz_13::test {

using namespace ombrelrules_45_0;

RtExternalIdentifier Value::instance() const {
    return {field.record().path(), {1, row}, noUsb};
}

Filing Filing::with(const Filing& more) const {
    Filing both = *this;
    both.values.insert(both.values.end(), more.values.begin(), more.values.end());
    return both;
}

DatenImpl Filing::toDaten() const {
    // DatenImpl keeps the first value of an instance, so overrides must be settled here before
    // anything is added.
    std::map<RtExternalIdentifier, std::string_view> latest;
    for (const Value& value : values)
        latest.insert_or_assign(value.instance(), value.text);

    DatenImpl daten;
    for (const auto& [instance, text] : latest) {
        // Dropped after the overrides are settled: "5" followed by an empty text leaves no value
        // at all.
        if (!text.empty())
            daten.addWert(instance, std::string(text));
    }
    return daten;
}

std::vector<Finding> checkAll(const Filing& filing) {
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    QZValidator_vexo_bilanz_13().checkAll(filing.toDaten(), {}, ergebnis, ValidierungsModus(), logger);
    return ergebnis.getMeldungen();
}

Codes codesOf(const std::vector<Finding>& findings) {
    Codes codes;
    for (const Finding& finding : findings)
        codes.push_back(finding.id);
    return codes;
}

} // namespace vexo_bilanz_13::test
