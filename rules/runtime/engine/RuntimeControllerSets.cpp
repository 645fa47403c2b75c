/*
 * Tests field values against fixed sets, against the values of other fields, and against the
 * values a format allows. For lists of references a ValueSet is filled first and then searched by
 * someValueIs, for which one hit is enough, or by everyValue, which has to see all instances and
 * is uncertain where some are missing. Where the set itself comes from fields, the certainty of
 * having collected it is joined to the result by verknuepfeUnd. Single fields are compared
 * directly, and an empty field gives FALSCH both for being in a set and for not being in it.
 */
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/engine/RuntimeController.h"
#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/formats/FormatDefinitionVordefiniert.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <algorithm>
#include <unordered_set>

namespace ombrelrules_45_0 {
namespace {

/// The values against which a list of references is tested. It borrows the texts.
class ValueSet {
public:
    // The first tested reference decides for the whole set whether values are compared as numbers
    // or as texts. An empty list means texts.
    ValueSet(const FieldReader& reader, const FeldReferenzen& tested)
        : m_asNumbers(!tested.empty() && reader.isNumberField(tested.front().getName())) {}
    ValueSet(const FieldReader& reader, const FeldReferenzen& tested, const std::set<std::string>& texts)
        : ValueSet(reader, tested) {
        // The views point into the strings of `texts`, not into copies made for the loop, so they
        // stay valid as long as that set does.
        for (const std::string_view text : texts)
            m_values.insert(m_asNumbers ? ComparableValue(RationalNumber(text)) : ComparableValue(text));
    }

    /// Whether the value is new.
    bool add(const FieldReading& field) { return m_values.insert(field.getComparable(m_asNumbers)).second; }
    bool contains(const FieldReading& field) const { return m_values.contains(field.getComparable(m_asNumbers)); }

private:
    // Fixed on construction, because values added in one kind and looked up in the other would
    // never match.
    bool m_asNumbers;
    std::unordered_set<ComparableValue, ComparableValueHash> m_values;
};

enum class Membership { inside, outside };

Pruefergebnis someValueIs(Membership wanted, const ValueSet& values, const FieldReader& reader,
                          const IterationState& state, const FeldReferenzen& references) {
    return foundIn(
        reader.findInstance(state, references, Reach::data, ModellDV::ignore, [&](const FieldReading& field) {
            // The comparison of two bools serves both directions. For the value 5 and the set {1,
            // 2}, contains is false: this matches when `outside` is wanted and fails for `inside`.
            return field.isFilled() && values.contains(field) == (wanted == Membership::inside);
        }));
}

/// Whether `test` holds for every value. That cannot be said when an instance is not relevant, and is uncertain when
/// one is empty or was left out.
template <class Test>
Pruefergebnis everyValue(const FieldReader& reader, const IterationState& state, const FeldReferenzen& references,
                         Test test) {
    bool incomplete = false;
    // Besides looking for a counterexample, this notes the empty instances it passes, which later
    // decide between a certain and an uncertain result.
    const auto refutes = [&](const FieldReading& field) {
        incomplete |= field.isEmpty();
        // An instance that is not relevant refutes like a failed test. `test` itself is called
        // only for filled fields.
        return !field.isRelevant() || (field.isFilled() && !test(field));
    };
    for (const RtIdentifierTemplate& reference : references) {
        RtIdentifierTemplateQuery query(reference, state);
        if (reader.lacksUsbsOf(query))
            return Pruefergebnis::FALSCH;
        // The restriction changes the query and so has to run before the filter is asked; in the
        // other order || would skip it for filtered references.
        incomplete |= query.restrictGroupLayersToData(reader.getStore(), reader.getMask(), usbPosition) ||
                      reference.getOptionValue();
        if (reader.anyInstance(query, ModellDV::ignore, refutes))
            return Pruefergebnis::FALSCH;
    }
    // Reached only without a counterexample, so the statement holds and just its certainty is
    // open.
    return alsPruefergebnis(true, incomplete);
}

Pruefergebnis noValueIsIn(const ValueSet& values, const FieldReader& reader, const IterationState& state,
                          const FeldReferenzen& references) {
    return everyValue(reader, state, references, [&](const FieldReading& field) { return !values.contains(field); });
}

/// Adds all values of the references, and says how sure it is that there are no others.
Pruefergebnis collectAll(ValueSet& values, const FieldReader& reader, const IterationState& state,
                         const FeldReferenzen& references) {
    // The test accepts all values, so FALSCH comes only from missing USBs or an instance that is
    // not relevant. The set may then be incomplete, and callers have to join this result to their
    // own.
    return everyValue(reader, state, references, [&](const FieldReading& field) {
        values.add(field);
        return true;
    });
}

bool passesVerifier(const FieldReading& field, std::string_view typeName, const ValidierungsModus& modus) {
    // Only `gueltig` passes; any other result of the check counts as a failure.
    return FormatDefinitionVordefiniert(unbegrenzt, unbegrenzt, typeName)
               .checkValue(field.getText(), modus.defdatenSteuernummer) == FormatErgebnis::gueltig;
}

} // namespace

Pruefergebnis RuntimeController::istInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                            const std::set<ORXString>& menge) const {
    const std::string& text = m_reader.read(state, feld).getText();
    // The empty text is ruled out first, so an empty field is not in the set even if an element
    // has an empty value. Elements are compared by value alone, through the projection.
    return alsPruefergebnis(!text.empty() && std::ranges::count(menge, text, &ORXString::getWert) > 0);
}

Pruefergebnis RuntimeController::istNichtInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                                 const std::set<ORXString>& menge) const {
    const std::string& text = m_reader.read(state, feld).getText();
    if (text.empty() || std::ranges::count(menge, text, &ORXString::getWert) > 0)
        return Pruefergebnis::FALSCH;
    // No element equals the text, but one without a sure value leaves that open. The first such
    // element decides: an uncertain one gives an uncertain result, an invalid one FALSCH.
    for (const ORXString& element : menge) {
        if (element.istUngueltig() || element.istUnsicher())
            return alsPruefergebnis(!element.istUngueltig(), true);
    }
    return Pruefergebnis::WAHR;
}

Pruefergebnis RuntimeController::istInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                            const std::set<ORXRationalNumber>& menge) const {
    const FieldReading field = m_reader.read(state, feld);
    return alsPruefergebnis(!field.getText().empty() && std::ranges::any_of(menge, [&](const auto& element) {
        // Uncertain elements are passed over, because an empty one reads as 0 and would match a
        // field that holds 0.
        return !element.istUngueltig() && !element.istUnsicher() && element.getWert() == field.getNumber();
    }));
}

Pruefergebnis RuntimeController::istNichtInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                                 const std::set<ORXRationalNumber>& menge) const {
    const FieldReading field = m_reader.read(state, feld);
    // An invalid element rules out the statement, while an uncertain one only weakens it. The
    // value 5 against 3 and an uncertain element gives an uncertain result; against 3 and 5 it
    // gives FALSCH.
    const auto refutes = [&](const ORXRationalNumber& element) {
        return element.istUngueltig() || (!element.istUnsicher() && element.getWert() == field.getNumber());
    };
    return alsPruefergebnis(!field.getText().empty() && std::ranges::none_of(menge, refutes),
                            std::ranges::any_of(menge, &ORXRationalNumber::istUnsicher));
}

Pruefergebnis RuntimeController::istEinerInMenge(const IterationState& state, const FeldReferenzen& felder,
                                                 const std::set<std::string>& menge) const {
    if (menge.empty())
        return Pruefergebnis::FALSCH;
    // The braces build a temporary ValueSet that lives until the call is done, and the texts it
    // borrows belong to `menge`.
    return someValueIs(Membership::inside, {m_reader, felder, menge}, m_reader, state, felder);
}

Pruefergebnis RuntimeController::istEinerNichtInMenge(const IterationState& state, const FeldReferenzen& felder,
                                                      const std::set<std::string>& menge) const {
    // An empty `menge` needs no case of its own here: nothing is contained in it, so any filled
    // field lies outside.
    return someValueIs(Membership::outside, {m_reader, felder, menge}, m_reader, state, felder);
}

Pruefergebnis RuntimeController::istKeinerInMenge(const IterationState& state, const FeldReferenzen& felder,
                                                  const std::set<std::string>& menge) const {
    // Goes through everyValue, so an empty or left out instance makes a positive answer uncertain.
    return noValueIsIn({m_reader, felder, menge}, m_reader, state, felder);
}

Pruefergebnis RuntimeController::istEinerInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                                     const FeldReferenzen& andere) const {
    ValueSet values(m_reader, felder);
    bool filtered = false;
    // One common value is enough, so the other fields need not be known completely, and collectAll
    // with its stricter demands is not used.
    for (const RtIdentifierTemplate& reference : andere) {
        m_reader.anyInstance(state, reference, Reach::storedPlaces, ModellDV::ignore, [&](const FieldReading& field) {
            if (field.isFilled()) {
                values.add(field);
                // Only a filter that let a value into the set makes the result uncertain. This
                // holds for the whole set, even if the match came from an unfiltered reference.
                filtered |= isFiltered(reference);
            }
            // Never ends the search early, since all values have to get into the set.
            return false;
        });
    }
    return verknuepfeUnd(alsPruefergebnis(true, filtered),
                         someValueIs(Membership::inside, values, m_reader, state, felder));
}

Pruefergebnis RuntimeController::istEinerNichtInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                                          const FeldReferenzen& andere) const {
    ValueSet values(m_reader, felder);
    // Here the set has to be complete: a value that was not collected could be the very one that
    // matches, and the field would wrongly count as outside.
    const Pruefergebnis complete = collectAll(values, m_reader, state, andere);
    return verknuepfeUnd(complete, someValueIs(Membership::outside, values, m_reader, state, felder));
}

Pruefergebnis RuntimeController::istKeinerInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                                      const FeldReferenzen& andere) const {
    ValueSet values(m_reader, felder);
    const Pruefergebnis complete = collectAll(values, m_reader, state, andere);
    // Both halves can be uncertain, the collecting through gaps in `andere` and the test through
    // gaps in `felder`.
    return verknuepfeUnd(complete, noValueIsIn(values, m_reader, state, felder));
}

Pruefergebnis RuntimeController::kommtEinWertMehrfachVor(const IterationState& state,
                                                         const FeldReferenzen& felder) const {
    ValueSet seen(m_reader, felder);
    // add is false for a value already in the set, so 4, 7, 4 is reported at the third value.
    // Number fields repeat each other by value, not by spelling.
    return m_reader.anyValue(state, felder, [&](const FieldReading& field) { return !seen.add(field); });
}

Pruefergebnis RuntimeController::istVordefinierterWert(const IterationState& state, const RtIdentifierTemplate& feld,
                                                       std::string_view typName) const {
    const FieldReading field = m_reader.read(state, feld);
    return alsPruefergebnis(field.isFilled() && passesVerifier(field, typName, m_modus));
}

Pruefergebnis RuntimeController::istKeinVordefinierterWert(const IterationState& state,
                                                           const RtIdentifierTemplate& feld,
                                                           std::string_view typName) const {
    const FieldReading field = m_reader.read(state, feld);
    // Not the plain negation of istVordefinierterWert: for a field that is not filled both give
    // FALSCH.
    return alsPruefergebnis(field.isFilled() && !passesVerifier(field, typName, m_modus));
}

Pruefergebnis RuntimeController::istNichtImWertebereich(const IterationState& state, const FeldReferenzen& felder,
                                                        const std::vector<ORXString>& parameter) const {
    std::vector<std::string> texts;
    for (const ORXString& wert : parameter) {
        // The allowed values depend on all the parameters, so one without a value leaves nothing
        // to test against.
        if (istWerthaltig(wert) == Pruefergebnis::FALSCH)
            return Pruefergebnis::FALSCH;
        texts.push_back(wert.getWert());
    }
    // Only the first reference is tested, and at() throws if there is none.
    const FieldReading field = m_reader.read(state, felder.at(0));
    if (field.getText().empty())
        return Pruefergebnis::FALSCH;
    // A cast to a reference throws std::bad_cast when the format has another type, so this check
    // may be used only for fields with a FormatDefinitionString.
    const auto& format = dynamic_cast<const FormatDefinitionString&>(*m_meta.getFormatDefinition(field.getName()));
    return alsPruefergebnis(!format.getErlaubteWerte(texts).contains(field.getText()));
}

} // namespace ombrelrules_45_0
