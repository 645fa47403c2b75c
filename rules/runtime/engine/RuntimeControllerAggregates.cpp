/*
 * Computes the aggregates over field instances: sums, extremes, first values, counts of different
 * values and sums of products. For most of them aggregiere creates one combiner and sends each
 * reference through feed, which narrows the query to the stored data, marks the combiner when
 * instances are missing and adds the values found. If feed fails, the combiner's empty value is
 * returned instead of a partial result. The overloads for ready-made sets and vectors use the same
 * extreme combiner without any query, while summeProdukte walks two queries in step and tracks
 * uncertainty itself.
 */
#include "rules/runtime/engine/Combiners.h"
#include "rules/runtime/engine/RuntimeController.h"

namespace ombrelrules_45_0 {
namespace {

// The combiner's value type selects the conversion at compile time; whatever is neither text nor
// date is read as a number.
template <class Value>
Value valueOf(const FieldReader& reader, const FieldReading& field) {
    if constexpr (std::same_as<Value, ORXString>)
        return reader.asString(field);
    else if constexpr (std::same_as<Value, ORXDate>)
        return reader.asDate(field);
    else
        return reader.asNumber(field);
}

/// Feeds the instances of one query to the combiner. False when the aggregate cannot be computed.
template <class Combiner>
bool feed(Combiner& combiner, const FieldReader& reader, RtIdentifierTemplateQuery query) {
    const bool negativErlaubt = reader.takesNegativeValues(query.getName());
    // The count has to be taken before the query is narrowed. If it covers 5 combinations and only
    // 3 are visited, the comparison at the end reveals the gap.
    const std::int64_t covered = query.getCombinationCount();

    // This is asked while the query still has its full USB range, because the next call may
    // restrict it.
    const bool lacksUsbs = reader.lacksUsbsOf(query);
    const bool usbsNarrowed = query.restrictUsbToData(reader.getStore());
    if (usbsNarrowed && lacksUsbs)
        return false;
    // The call to narrow must stay on the left of the operator: with usbsNarrowed first, a true
    // value would skip the narrowing altogether.
    if (reader.narrow(query, Reach::maskedData) || usbsNarrowed)
        combiner.markiereFehlend(negativErlaubt);
    query.attachDataIndex(reader.getStore());
    if (reader.lacksInstancesOf(query))
        return false;

    std::int64_t visited = 0;
    const bool relevant = reader.forEachIfRelevant(query, ModellDV::ignore, [&](const FieldReading& field) {
        combiner.add(valueOf<typename Combiner::Value>(reader, field), negativErlaubt);
        ++visited;
    });
    if (visited < covered)
        combiner.markiereFehlend(negativErlaubt);
    // Values added before a failure do no harm, since aggregiere then discards the combiner.
    return relevant;
}

// All references share one combiner, so a first value or a count of different values spans them
// all. Without references the result is that of an untouched combiner.
template <class Combiner>
auto aggregiere(const FieldReader& reader, const IterationState& state, const FeldReferenzen& references) {
    Combiner combiner;
    for (const RtIdentifierTemplate& reference : references) {
        if (!feed(combiner, reader, {reference, state}))
            return Combiner::getLeerwert();
    }
    // One reference with the option set is enough to affect the whole result.
    return combiner.getErgebnis(std::ranges::any_of(references, &RtIdentifierTemplate::getOptionValue));
}

// The element type of the container decides between number and date. No fields stand behind the
// values, so the option passed on is false.
template <class Policy, class Values>
auto extremeOf(const Values& values) {
    ExtremeCombiner<typename Values::value_type, Policy> combiner;
    for (const auto& value : values)
        combiner.kombiniere(value);
    return combiner.getErgebnis(false);
}

} // namespace

ORXRationalNumber RuntimeController::summe(const IterationState& state, const FeldReferenzen& felder) const {
    return aggregiere<NumberCombiner<Sum>>(m_reader, state, felder);
}

template <class Value>
Value RuntimeController::minWert(const IterationState& state, const FeldReferenzen& felder) const {
    return aggregiere<ExtremeCombiner<Value, Minimum>>(m_reader, state, felder);
}

template <class Value>
Value RuntimeController::maxWert(const IterationState& state, const FeldReferenzen& felder) const {
    return aggregiere<ExtremeCombiner<Value, Maximum>>(m_reader, state, felder);
}

template <class Value>
Value RuntimeController::ersterWert(const IterationState& state, const FeldReferenzen& felder) const {
    // The walk does not end at the first value, so a later instance that is not relevant still
    // spoils the result.
    return aggregiere<FirstValueCombiner<Value>>(m_reader, state, felder);
}

template <class Value>
ORXRationalNumber RuntimeController::anzahlVerschiedenerWerte(const IterationState& state,
                                                              const FeldReferenzen& felder) const {
    return aggregiere<NumberOfDifferentValuesCombiner<Value>>(m_reader, state, felder);
}

// The templates are defined in this source file, so other files can link only against the types
// listed here. A new value type needs its own line.
template ORXRationalNumber RuntimeController::minWert(const IterationState&, const FeldReferenzen&) const;
template ORXDate RuntimeController::minWert(const IterationState&, const FeldReferenzen&) const;
template ORXRationalNumber RuntimeController::maxWert(const IterationState&, const FeldReferenzen&) const;
template ORXDate RuntimeController::maxWert(const IterationState&, const FeldReferenzen&) const;
template ORXRationalNumber RuntimeController::ersterWert(const IterationState&, const FeldReferenzen&) const;
template ORXDate RuntimeController::ersterWert(const IterationState&, const FeldReferenzen&) const;
template ORXString RuntimeController::ersterWert(const IterationState&, const FeldReferenzen&) const;
// The value type is spelled out because the return type is a number in each case and does not
// reveal it.
template ORXRationalNumber RuntimeController::anzahlVerschiedenerWerte<ORXRationalNumber>(const IterationState&,
                                                                                          const FeldReferenzen&) const;
template ORXRationalNumber RuntimeController::anzahlVerschiedenerWerte<ORXDate>(const IterationState&,
                                                                                const FeldReferenzen&) const;
template ORXRationalNumber RuntimeController::anzahlVerschiedenerWerte<ORXString>(const IterationState&,
                                                                                  const FeldReferenzen&) const;

ORXRationalNumber RuntimeController::minWert(const std::set<ORXRationalNumber>& werte) {
    return extremeOf<Minimum>(werte);
}

ORXRationalNumber RuntimeController::maxWert(const std::set<ORXRationalNumber>& werte) {
    return extremeOf<Maximum>(werte);
}

ORXDate RuntimeController::minWert(const std::vector<ORXDate>& werte) {
    return extremeOf<Minimum>(werte);
}

ORXDate RuntimeController::maxWert(const std::vector<ORXDate>& werte) {
    return extremeOf<Maximum>(werte);
}

ORXRationalNumber RuntimeController::summeProdukte(const IterationState& state, const FeldReferenzen& felder) const {
    std::vector<RtIdentifierTemplateQuery> columns;
    bool uncertain = false;
    // Each reference is narrowed and can make the sum uncertain, including those between the first
    // and the last, whose values are not used.
    for (const RtIdentifierTemplate& feld : felder)
        uncertain |= m_reader.narrow(columns.emplace_back(feld, state), Reach::maskedData) || feld.getOptionValue();

    ORXRationalNumber sum(nullRational);
    // Calling front or back on an empty vector would be undefined, so the 0 is returned first.
    if (columns.empty())
        return sum;
    // Columns of 2, 3 and 4, 5 give 8 + 15 = 23. The walk ends with the shorter column, and a
    // single reference is multiplied by itself.
    for (auto a = columns.front().begin(), b = columns.back().begin(); a.hasNext() && b.hasNext(); ++a, ++b) {
        // This check allows the unchecked reads below; one instance that is not relevant makes the
        // whole sum invalid.
        if (!istFeldRelevant(*a, false) || !istFeldRelevant(*b, false))
            return ORXRationalNumber::ungueltigeZahl();
        sum = sum + getZahlWertOhnePruefung(*a) * getZahlWertOhnePruefung(*b);
    }
    // The doubt is set in both directions, without asking whether the fields take negative values,
    // as feed does.
    return uncertain ? ORXRationalNumber(sum.getWert(), {.obenUnsicher = true, .untenUnsicher = true}) : sum;
}

} // namespace ombrelrules_45_0
