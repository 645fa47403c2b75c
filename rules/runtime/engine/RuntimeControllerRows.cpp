/*
 * Finds repeated rows, gaps in row, group and USB numbers, and rows filled after an empty one. For
 * repeated rows, the first call of istEindeutig walks through the whole interval, groups equal
 * rows by hash and stores their places in the caller's cache; later calls only look up their own
 * indices. The gap checks collect numbers in a sorted set and hand it to hasGap. Apart from a
 * certain duplicate, positive answers are uncertain.
 */
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/RepetitionNotUniqueErrorCache.h"
#include "rules/runtime/engine/RuntimeController.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace ombrelrules_45_0 {
namespace {

using Cell = std::optional<ComparableValue>;
/// Two rows repeat each other exactly when they are equal, their empty cells included.
using Row = std::vector<Cell>;

struct RowHash {
    // An empty cell adds a 0 and is not skipped, so its position still counts. Rows with the same
    // hash are told apart by the comparison of the vectors.
    std::size_t operator()(const Row& row) const {
        std::size_t seed = 0;
        for (const auto& cell : row)
            boost::hash_combine(seed, cell ? ComparableValueHash()(*cell) : 0);
        return seed;
    }
};

/// Nothing for a row that cannot be compared: one without any value, or with a column that is not relevant.
std::optional<Row> readRow(const FieldReader& reader, const IterationState& state, const FeldReferenzen& columns) {
    Row row;
    for (const RtIdentifierTemplate& column : columns) {
        const FieldReading field = reader.readFirst(state, column);
        if (!field.isRelevant())
            return std::nullopt;
        // Number columns are compared by value, the others as text.
        row.push_back(field.isFilled() ? std::optional(field.getComparable(reader.isNumberField(column.getName())))
                                       : std::nullopt);
    }
    // Rows without any value are dropped, since two empty cells are equal and all blank rows would
    // repeat each other.
    return std::ranges::any_of(row, &Cell::has_value) ? std::optional(std::move(row)) : std::nullopt;
}

// Keeps the indices of `state` and opens only the given layers and the last, semantic position.
// Indices {2, 3, 1} with layer 1, a greatest index of 7 there and a greatest semantic index of 4
// give {2, 1, 1} to {2, 7, 4}.
IterationInterval rowsAround(const IterationState& state, const Indices& layers, const FeldWerte& store,
                             std::int32_t checkedLayer) {
    Indices start = state.getIndices();
    Indices end = start;
    for (const std::int32_t position : layers) {
        start.at(position) = 1;
        end.at(position) = store.getMaxIndex(position);
    }
    // Set after the loop, so that the last position gets the semantic range even if `layers` names
    // it.
    start.back() = 1;
    end.back() = store.getMaxSemanticIndex();
    // The interval keeps a pointer to the data index of the store, so the store must outlive it.
    return {std::move(start), std::move(end), &store.getDataIndex(), checkedLayer};
}

void findDuplicates(const FieldReader& reader, const IterationInterval& rows, const FeldReferenzen& columns,
                    RepetitionNotUniqueErrorCache& cache) {
    std::unordered_map<Row, std::vector<Indices>, RowHash> placesOfRows;
    for (IterationStateGenerator states(rows); states.hasNext(); states.advance()) {
        if (std::optional<Row> row = readRow(reader, states.peek(), columns))
            placesOfRows[std::move(*row)].push_back(states.peek().getIndices());
    }
    // Not const, so that the places can be moved into the cache. Equal rows at 1 and 3 are
    // recorded together; a row with a single place is no duplicate.
    for (auto& [row, places] : placesOfRows) {
        if (places.size() < 2)
            continue;
        // With an empty cell the rows may still come to differ once it is filled, so the
        // repetition is only uncertain.
        if (std::ranges::all_of(row, &Cell::has_value))
            cache.recordCertain(std::move(places));
        else
            cache.recordUncertain(std::move(places));
    }
    // Set even if nothing was found, or each later call would search all rows again.
    cache.setFilled();
}

/// Whether the numbers are other than 1 to n. No numbers at all have no gap.
bool hasGap(const std::set<std::int32_t>& numbers) {
    // The set is sorted and free of duplicates, so for numbers from 1 upwards the greatest equals
    // the size only without a gap. {1, 2, 3} has none; {1, 2, 4} has one as 4 is not 3, and {2} as
    // 2 is not 1.
    return !numbers.empty() && *numbers.rbegin() != std::ssize(numbers);
}

} // namespace

// WAHR means that the row of `state` is repeated elsewhere, not that it is unique. The cache must
// be used with the same columns and layers throughout, because once filled it is not checked
// against them.
Pruefergebnis RuntimeController::istEindeutig(const IterationState& state, const FeldReferenzen& felder,
                                              const Indices& layers, RepetitionNotUniqueErrorCache& cache,
                                              std::int32_t checkedLayer) const {
    if (!cache.isFilled())
        findDuplicates(m_reader, rowsAround(state, layers, m_feldWerte, checkedLayer), felder, cache);
    if (cache.isCertainDuplicate(state.getIndices()))
        return Pruefergebnis::WAHR;
    return alsPruefergebnis(cache.isUncertainDuplicate(state.getIndices()), true);
}

Pruefergebnis RuntimeController::zeilenNichtAufsteigend(const IterationState& state,
                                                        const FeldReferenzen& felder) const {
    if (m_logger.isDebugEnabled())
        m_logger.debug("zeilenNichtAufsteigend");
    constexpr std::size_t rowPosition = 2;
    const std::int32_t row = state.getIndices().at(rowPosition);
    // Row 1 has no row before it, and this has to be ruled out before row - 1 is used below.
    if (row == 1 || istEinerWerthaltig(state, felder) == Pruefergebnis::FALSCH)
        return Pruefergebnis::FALSCH;

    const IterationState rowBefore({state.getIndex(usbPosition), state.getIndex(1), row - 1});
    const auto isEmptyThere = [&](const RtIdentifierTemplate& feld) {
        return m_reader.readFirst(rowBefore, feld, ModellDV::apply).isEmpty();
    };
    // Reports a filled row only if all the fields are empty in the row directly before; a single
    // one that is not empty there is enough for FALSCH.
    return alsPruefergebnis(std::ranges::all_of(felder, isEmptyThere), true);
}

Pruefergebnis RuntimeController::sindZeilenLueckenlos(const IterationState& state, const FeldReferenzen& felder) const {
    std::set<std::int32_t> rows;
    for (const RtIdentifierTemplate& feld : felder) {
        for (const RtInternalIdentifier& id : RtIdentifierTemplateQuery(feld, state)) {
            const FieldReading field = m_reader.read(id);
            if (!field.isRelevant())
                return Pruefergebnis::FALSCH;
            // The fields share one set, so a row counts as filled if any of them has a value. Rows
            // {1, 2} are without a gap, {1, 3} are not, and no filled row at all gives FALSCH.
            if (field.isFilled())
                rows.insert(id.getIndices().at(1));
        }
    }
    return alsPruefergebnis(!rows.empty() && !hasGap(rows), true);
}

Pruefergebnis RuntimeController::istGruppeLueckenhaft(const std::string& gruppe, std::int32_t usb) const {
    // In a partial check a missing number proves nothing, so no gap is reported.
    return alsPruefergebnis(!m_reader.isPartial() && hasGap(m_feldWerte.getFirstIndices(gruppe, usb)), true);
}

Pruefergebnis RuntimeController::istUsbNummerierungLueckenhaft(const std::string& gruppe) const {
    const FeldWerte::PathStatistics* statistics = m_feldWerte.findPathStatistics(gruppe);
    if (!statistics || m_reader.isPartial())
        return Pruefergebnis::FALSCH;
    std::set<std::int32_t> keys;
    // The statistics know the internal USB numbers, but the gap is sought among the keys they are
    // mapped to. Only USBs that hold the group count: keys 1 and 3 have a gap even if key 2 exists
    // without it.
    for (const auto& [usb, key] : m_feldWerte.getUsbZuordnung().getInternZuSchluessel()) {
        if (statistics->contains(usb))
            keys.insert(key);
    }
    return alsPruefergebnis(hasGap(keys), true);
}

} // namespace ombrelrules_45_0
