/*
 * Runs a complete validation for a test without generated rules. Values are collected first
 * through set and column; then checkAll or check builds a dispatcher around the test's callback
 * and hands it to the validation command, which calls back with a ready controller. Findings
 * gather in the run's result object, from which ids and texts extract one column each. The free
 * functions build field references and turn numbers and dates into short strings for comparison.
 */
#include "tests/rules/runtime/engine/Lauf.h"

#include "rules/runtime/data/FieldReferenceSyntax.h"
#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"
#include "rules/runtime/engine/ValidationCommand.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/text/Strings.h"

#include <boost/date_time/posix_time/time_formatters.hpp>

namespace ombrelrules_45_0 {

// GoogleTest finds this through the namespace of the enum, so it must stay outside the test
// namespace. The names follow the order of the enumerators.
void PrintTo(Pruefergebnis ergebnis, std::ostream* out) {
    *out << std::array{"WAHR", "UNSICHER_WAHR", "FALSCH"}.at(static_cast<std::size_t>(ergebnis));
}

} // namespace ombrelrules_45_0

namespace ombrelrules_45_0::test {
namespace {

struct Dispatcher final : IValidatorIntern {
    explicit Dispatcher(const Lauf::Regeln& regeln) : regeln(regeln) {}

    void setzeController(MainValidatorController&) override {}
    void alleRegeln(MainValidatorController& controller, const ValidierungsModus&) override {
        ran = true;
        regeln(controller);
    }
    void teilRegeln(MainValidatorController& controller, const ValidierungsModus& modus,
                    const TeilValidierungsFelder& felder) override {
        // Keeps the requested fields for the test and then runs the same callback as a full
        // validation.
        patterns = felder;
        alleRegeln(controller, modus);
    }

    // A reference, so the callback must live until the run is over.
    const Lauf::Regeln& regeln;
    TeilValidierungsFelder patterns;
    // Lets a test notice that its callback, and the expectations in it, were not reached.
    bool ran = false;
};

std::vector<std::string> each(const ErgebnisFacade& ergebnis, std::string ErgebnisFacade::Meldung::*member) {
    std::vector<std::string> texts;
    for (const auto& meldung : ergebnis.getMeldungen())
        texts.push_back(meldung.*member);
    return texts;
}

} // namespace

RtExternalIdentifier Lauf::instance(const std::string& name, Indices indices, std::int32_t usb) const {
    const MetaFeld* field = meta.sucheFeld(name);
    // An unknown name is kept as it is, so that tests can deliver fields the metadata does not
    // contain.
    return {field ? field->getPfadName() : name, std::move(indices), usb};
}

Lauf& Lauf::set(const std::string& name, Indices indices, const std::string& value, std::int32_t usb) {
    daten.addWert(instance(name, std::move(indices), usb), value);
    return *this;
}

Lauf& Lauf::column(const std::string& name, const std::vector<std::string>& values) {
    // Rows count from 1 under the first index 1. An empty string leaves a gap: {"a", "", "c"}
    // fills rows 1 and 3.
    for (std::int32_t row = 1; row <= std::ssize(values); ++row) {
        if (!values[row - 1].empty())
            set(name, {1, row}, values[row - 1]);
    }
    return *this;
}

bool Lauf::checkAll(const Regeln& regeln) {
    Dispatcher dispatcher(regeln);
    ValidationCommand(dispatcher, modus, meta, log).checkAll(daten, bedingungen, ergebnis);
    return dispatcher.ran;
}

bool Lauf::check(const std::vector<RtExternalIdentifier>& felder, const Regeln& regeln) {
    IdentifierMenge named;
    // Stores addresses of the caller's elements, which stay valid for the duration of this call.
    for (const RtExternalIdentifier& feld : felder)
        named.push_back(&feld);
    Dispatcher dispatcher(regeln);
    ValidationCommand(dispatcher, modus, meta, log).check(daten, named, bedingungen, ergebnis);
    // Copied out because the dispatcher ends with this call.
    patterns = dispatcher.patterns;
    return dispatcher.ran;
}

std::vector<std::string> Lauf::ids() const {
    return each(ergebnis, &ErgebnisFacade::Meldung::id);
}

std::vector<std::string> Lauf::texts() const {
    return each(ergebnis, &ErgebnisFacade::Meldung::fehlerText);
}

// A name without a leading slash gives a relative reference; the layers are appended to the name
// and parsed together with it.
RtIdentifierTemplate reference(const std::string& name, const std::string& layers) {
    const RtIdentifierTemplate parsed = parseRtIdentifierTemplate(name + layers);
    return RtIdentifierTemplateBuilder()
        .initFrom(parsed)
        .setSemanticIndex(parsed.getSemanticIndexTemplate())
        .setRelative(!name.starts_with('/'))
        .build();
}

// rows("x", 3) becomes x@-2@1@1-3, the first three rows.
RtIdentifierTemplate rows(const std::string& name, int last) {
    return reference(name, "@-2@1@1-" + std::to_string(last));
}

RtIdentifierTemplate filtered(const RtIdentifierTemplate& reference) {
    // Accepts everything, so the reference gains a filter without losing a combination. It is
    // static because the returned template holds its address.
    static const struct : ICombinationFilter {
        bool accepts(const IterationState&) const override { return true; }
    } everything;
    return RtIdentifierTemplateBuilder().initFrom(reference).setOptionValue(&everything).build();
}

std::string show(const ORXRationalNumber& number) {
    if (number.istUngueltig())
        return "invalid";
    // Zero prints as 0 whatever its decimals. A plus marks doubt about the upper side and a minus
    // about the lower, so both together give +-.
    return (number.getWert() == 0 ? "0" : number.getWert().toString()) + (number.istObenUnsicher() ? "+" : "") +
           (number.istUntenUnsicher() ? "-" : "");
}

std::string show(const ORXDate& date) {
    if (date.istUngueltig())
        return "invalid";
    // Midnight is cut off, which leaves the plain day; any other time stays visible. An uncertain
    // missing date reads none?.
    return (date.hatWert() ? replaceAll(to_iso_extended_string(date.getDatum()), "T00:00:00", "") : "none") +
           (date.istUnsicher() ? "?" : "");
}

} // namespace ombrelrules_45_0::test
