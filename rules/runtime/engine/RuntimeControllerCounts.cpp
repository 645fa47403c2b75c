/*
 * Counts filled instances, equal values, filled rows, USBs and groups, and gives with the number a
 * statement of how far it can be relied on. The methods over fields build a query or iterator from
 * their references and the iteration state, read the instances through m_reader, and give up with
 * an invalid number once an instance is not relevant. Otherwise the sum goes through countOf,
 * which turns missing instances and filters into the two uncertainty flags. The USB and group
 * counts come straight from m_feldWerte and are invalid in a partial check.
 */
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/MultiIdentifierIterator.h"
#include "rules/runtime/engine/RuntimeController.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// A count that may be larger while instances are still empty, and anything when a filter chose what was counted.
ORXRationalNumber countOf(std::int64_t count, bool mayBeLarger, bool filtered = false) {
    // A count of 3 with mayBeLarger may still rise but not fall; with a filter it may do both.
    return {count, {.obenUnsicher = mayBeLarger || filtered, .untenUnsicher = filtered}};
}

bool leavesOutUsbs(const FeldWerte& store, const RtIdentifierTemplateQuery& query) {
    return query.isUsbIterated() && store.stopsAtIteratedUsb();
}

ORXRationalNumber countEqual(const FieldReader& reader, const ComparableValue& wanted, const IterationState& state,
                             const FeldReferenzen& references) {
    std::int64_t count = 0;
    bool incomplete = false;
    bool filtered = false;
    for (const RtIdentifierTemplate& reference : references) {
        const auto compare = [&](const FieldReading& field) {
            incomplete |= field.isEmpty();
            // The kind of `wanted` decides how the field is read, because a variant that holds a
            // text never equals one that holds a number.
            if (field.isFilled() && field.getComparable(std::holds_alternative<RationalNumber>(wanted)) == wanted) {
                ++count;
                // A filter makes the count unsure downwards only if it let a counted value
                // through. With no match the 0 cannot get smaller.
                filtered |= reference.getOptionValue() != nullptr;
            }
        };
        RtIdentifierTemplateQuery query(reference, state);
        if (leavesOutUsbs(reader.getStore(), query))
            return ORXRationalNumber::ungueltigeZahl();
        // narrow has to stand left of the || so that it runs for filtered references too; it works
        // on the query that is iterated next.
        incomplete |= reader.narrow(query, Reach::maskedData) || reference.getOptionValue();
        if (!reader.forEachIfRelevant(query, ModellDV::ignore, compare))
            return ORXRationalNumber::ungueltigeZahl();
    }
    return countOf(count, incomplete, filtered);
}

} // namespace

ORXRationalNumber RuntimeController::anzahl(const IterationState& state, const FeldReferenzen& felder) const {
    std::int64_t total = 0;
    bool incomplete = false;
    bool filtered = false;
    for (const RtIdentifierTemplate& feld : felder) {
        RtIdentifierTemplateQuery query(feld, state);
        if (leavesOutUsbs(m_feldWerte, query) || m_reader.lacksInstancesOf(query))
            return ORXRationalNumber::ungueltigeZahl();
        // Taken before the query is narrowed, so that places dropped there still count as covered.
        // With 5 covered and 3 filled the result is 3, uncertain upwards.
        const std::int64_t covered = query.getCombinationCount();
        m_reader.narrow(query, Reach::maskedData);
        query.attachDataIndex(m_feldWerte);

        std::int64_t count = 0;
        if (!m_reader.forEachIfRelevant(query, ModellDV::applyIfEmpty,
                                        [&](const FieldReading& field) { count += field.isFilled(); }))
            return ORXRationalNumber::ungueltigeZahl();
        total += count;
        incomplete |= count < covered;
        filtered |= count > 0 && feld.getOptionValue();
    }
    return countOf(total, incomplete, filtered);
}

ORXRationalNumber
RuntimeController::anzahl(const IterationState& state,
                          const std::map<RtIdentifierTemplate, FeldReferenzen>& felderJeGruppe) const {
    std::int64_t count = 0;
    RationalNumber groupInstances; // Their sum may overflow, which makes it invalid.
    for (const auto& [gruppe, felder] : felderJeGruppe) {
        MultiIdentifierIterator instances(gruppe, felder, state);
        if (m_reader.isPartial() && instances.anySkipsInPartialCheck(m_feldWerte, false))
            return ORXRationalNumber::ungueltigeZahl();
        // Added before restrictToData for the same reason: group instances without data must still
        // make the count uncertain.
        groupInstances += instances.getOuterCombinationCount();
        instances.restrictToData(m_feldWerte, m_reader.getMask());
        // An identifier with an empty name marks the end of the iteration.
        for (RtInternalIdentifier id = instances.next(); !id.getName().empty(); id = instances.next()) {
            const FieldReading field = m_reader.read(id);
            if (!field.isRelevant())
                return ORXRationalNumber::ungueltigeZahl();
            count += field.isFilled();
        }
    }
    // An overflowed sum counts as larger than any count. With 4 group instances, 3 filled fields
    // give an uncertain 3 and 4 filled fields a certain 4.
    return countOf(count, groupInstances.istUngueltig() || groupInstances > count);
}

ORXRationalNumber RuntimeController::anzahlGleich(std::string_view text, const IterationState& state,
                                                  const FeldReferenzen& felder) const {
    return countEqual(m_reader, text, state, felder);
}

ORXRationalNumber RuntimeController::anzahlGleich(const ORXRationalNumber& zahl, const IterationState& state,
                                                  const FeldReferenzen& felder) const {
    return countEqual(m_reader, zahl.getWert(), state, felder);
}

ORXRationalNumber RuntimeController::hoechsterBelegterIndex(const IterationState& state,
                                                            const FeldReferenzen& felder) const {
    std::int32_t lastFilled = 0;
    std::int32_t end = 0;
    for (const RtIdentifierTemplate& feld : felder) {
        std::int32_t row = 0;
        for (const RtInternalIdentifier& id : RtIdentifierTemplateQuery(feld, state)) {
            const FieldReading field = m_reader.read(id);
            if (!field.isRelevant())
                return ORXRationalNumber::ungueltigeZahl();
            // After the loop this holds the index of the last instance visited, filled or not. If
            // rows 1 and 3 of 5 are filled, the result is 3, uncertain upwards because 3 < 5; with
            // none filled it is 0.
            row = letzterIndex(id);
            if (field.isFilled())
                lastFilled = std::max(lastFilled, row);
        }
        end = std::max(end, row);
    }
    return countOf(lastFilled, lastFilled < end);
}

ORXRationalNumber RuntimeController::anzahlUsb() const {
    return m_reader.isPartial() ? ORXRationalNumber::ungueltigeZahl() : countOf(m_feldWerte.getUsbCount(), true);
}

ORXRationalNumber RuntimeController::anzahlGruppen(const std::string& gruppe, std::int32_t usb) const {
    return m_reader.isPartial() ? ORXRationalNumber::ungueltigeZahl()
                                : countOf(m_feldWerte.countFirstIndices(gruppe, usb), true);
}

} // namespace ombrelrules_45_0
