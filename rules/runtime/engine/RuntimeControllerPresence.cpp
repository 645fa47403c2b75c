/*
 * Answers whether fields and groups are filled, empty or present. The field checks hand a
 * predicate to m_reader and differ in the reach of the search, in the ModellDV setting and in how
 * sure the answer is. Statements about all fields are made by searching for a counterexample.
 * Group checks look into the path statistics of m_feldWerte instead, and absence is reported as
 * uncertain at best.
 */
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/engine/RuntimeController.h"

#include <algorithm>
#include <functional>

namespace ombrelrules_45_0 {
namespace {

constexpr auto isFilled = [](const FieldReading& field) { return field.isFilled(); };
constexpr auto isEmpty = [](const FieldReading& field) { return field.isEmpty(); };

/// Absence is never more than uncertainly true.
Pruefergebnis uncertainly(bool holds) {
    return alsPruefergebnis(holds, true);
}

bool isGroupPresent(const FeldWerte& store, const std::string& group, std::int32_t index, std::int32_t usb) {
    const FeldWerte::PathStatistics* statistics = store.findPathStatistics(group);
    // anyIndex works as a wildcard for either argument. With both set to it, one stored entry is
    // enough, and its repetitions are not looked at. A group without statistics is not present.
    return statistics && std::ranges::any_of(*statistics, [&](const auto& entry) {
               const auto& [storedUsb, repetitions] = entry;
               return (usb == anyIndex || usb == storedUsb) && (index == anyIndex || repetitions.contains(index));
           });
}

} // namespace

Pruefergebnis RuntimeController::sindAlleWerthaltig(const IterationState& state, const FeldReferenzen& felder) const {
    // not_fn(isFilled) refutes with any reading that is not filled, which is wider than isEmpty. A
    // filter among the references makes a positive answer uncertain, because it may have hidden
    // instances.
    return alsPruefergebnis(
        !m_reader.findInstance(state, felder, Reach::everything, ModellDV::ignore, std::not_fn(isFilled)),
        std::ranges::any_of(felder, isFiltered));
}

Pruefergebnis RuntimeController::sindAlleLeer(const IterationState& state, const FeldReferenzen& felder) const {
    // Refuted by any reading that is not empty, which asks more than that none is filled.
    return uncertainly(!m_reader.findInstance(state, felder, Reach::maskedData, ModellDV::apply, std::not_fn(isEmpty)));
}

Pruefergebnis RuntimeController::istEinerWerthaltig(const IterationState& state, const FeldReferenzen& felder) const {
    return foundIn(m_reader.findInstance(state, felder, Reach::storedPlaces, ModellDV::ignore, isFilled));
}

Pruefergebnis RuntimeController::istEinerLeer(const IterationState& state, const FeldReferenzen& felder) const {
    return uncertainly(m_reader.findInstance(state, felder, Reach::everything, ModellDV::apply, isEmpty));
}

Pruefergebnis RuntimeController::sindMehrereWerthaltig(const IterationState& state,
                                                       const FeldReferenzen& felder) const {
    int count = 0;
    // The predicate turns true at the second value it is given; what the values are does not
    // matter.
    return m_reader.anyValue(state, felder, [&](const FieldReading&) { return ++count > 1; });
}

Pruefergebnis RuntimeController::istNichtGenauEinerWerthaltig(const IterationState& state,
                                                              const FeldReferenzen& felder) const {
    // No filled field gives the result of sindAlleLeer, uncertainty included. Only if that is
    // FALSCH does the search for a second value decide, so exactly one filled field ends in
    // FALSCH.
    const Pruefergebnis none = sindAlleLeer(state, felder);
    return none != Pruefergebnis::FALSCH ? none : sindMehrereWerthaltig(state, felder);
}

Pruefergebnis RuntimeController::sindTeilweiseWerthaltig(const IterationState& state,
                                                         const FeldReferenzen& felder) const {
    bool someFilled = false;
    bool someEmpty = false;
    return uncertainly(
        m_reader.findInstance(state, felder, Reach::everything, ModellDV::applyIfEmpty, [&](const FieldReading& field) {
            // The flags live outside the lambda and gather over all references. Filled, filled,
            // empty turns true at the third reading, whichever kind comes first.
            someFilled |= field.isFilled();
            someEmpty |= field.isEmpty();
            return someFilled && someEmpty;
        }));
}

bool RuntimeController::keinerWerthaltig(const IterationState& state, const FeldReferenzen& felder) const {
    // A plain bool cannot carry uncertainty, and unlike sindAlleLeer this asks only that no filled
    // instance is found.
    return !m_reader.findInstance(state, felder, Reach::data, ModellDV::ignore, isFilled);
}

Pruefergebnis RuntimeController::istGruppeVorhanden(const std::string& gruppe, std::int32_t index,
                                                    std::int32_t usb) const {
    return alsPruefergebnis(isGroupPresent(m_feldWerte, gruppe, index, usb));
}

Pruefergebnis RuntimeController::istGruppeNichtVorhanden(const std::string& gruppe, std::int32_t index,
                                                         std::int32_t usb,
                                                         const SemanticIndexTemplate& schluessel) const {
    // A partial check cannot tell an absent group from one that was not handed over.
    if (m_reader.isPartial())
        return Pruefergebnis::FALSCH;
    // The placeholder is no stored index, so it has to be replaced by the one that belongs to the
    // key before the statistics are searched. For anyIndex as USB it stays as it is.
    if (index == semanticPlaceholder && usb != anyIndex)
        index = m_feldWerte.lookupTopLevelSemanticIndex(gruppe, schluessel.toSemanticIndexSpec({}).getText());
    return uncertainly(!isGroupPresent(m_feldWerte, gruppe, index, usb));
}

} // namespace ombrelrules_45_0
