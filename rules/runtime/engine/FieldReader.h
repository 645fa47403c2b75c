#pragma once

#include "rules/runtime/data/RtIdentifierTemplateQuery.h"
#include "rules/runtime/engine/FieldReading.h"
#include "rules/runtime/values/ORXDate.h"
#include "rules/runtime/values/ORXRationalNumber.h"
#include "rules/runtime/values/ORXString.h"
#include "rules/runtime/values/Pruefergebnis.h"

#include <vector>

namespace ombrelrules_45_0 {

class IMetaDataValidierung;
struct InstanceKey;

using FeldReferenzen = std::vector<RtIdentifierTemplate>;

/// Whether a reading applies the stricter relevance that a ModellDV data kind has for groups.
enum class ModellDV { ignore, apply, applyIfEmpty };

/// How much of a reference's ranges a walk visits.
enum class Reach {
    everything,
    maskedData,  ///< Up to the largest stored index, at the positions that the iteration mask admits.
    data,        ///< Up to the largest stored index.
    storedPlaces ///< The same, and in large ranges only the indices under which something is stored.
};

/// Whether a filter picks among the reference's instances. What rests on such a choice is never certain.
inline bool isFiltered(const RtIdentifierTemplate& reference) {
    return reference.getOptionValue() && reference.isRepeatable();
}

/// The result of a test that looked for one instance, and found it in `reference` or, for null, nowhere.
inline Pruefergebnis foundIn(const RtIdentifierTemplate* reference) {
    return alsPruefergebnis(reference, reference && isFiltered(*reference));
}

/// Reads field instances for the rule library, one at a time or all that a list of references covers.
/// In a full validation, an instance that is not chosen by a key costs one lookup and no allocation.
class FieldReader {
public:
    FieldReader(const FeldWerte& store, const IMetaDataValidierung& meta);

    const FeldWerte& getStore() const { return m_store; }
    const IterationMask& getMask() const { return m_mask; }
    void setMask(IterationMask mask) { m_mask = std::move(mask); }
    bool isPartial() const { return m_mask.isNotEmpty(); }

    FieldReading read(const RtInternalIdentifier& id, ModellDV modellDV = ModellDV::ignore) const;
    FieldReading read(RtInternalIdentifier&&, ModellDV = ModellDV::ignore) const = delete;
    /// Throws std::invalid_argument when a layer of the reference is a range.
    FieldReading read(const IterationState& state, const RtIdentifierTemplate& reference,
                      ModellDV modellDV = ModellDV::ignore) const;
    /// The first of the instances that the reference covers.
    FieldReading readFirst(const IterationState& state, const RtIdentifierTemplate& reference,
                           ModellDV modellDV = ModellDV::ignore) const;

    /// A reading as a rule value: uncertain when it has no text, and invalid when it is not relevant.
    ORXString asString(const FieldReading& field) const;
    ORXRationalNumber asNumber(const FieldReading& field) const;
    ORXDate asDate(const FieldReading& field) const;

    bool isNumberField(const std::string& name) const;
    /// Only a number field can rule that out.
    bool takesNegativeValues(const std::string& name) const;

    /// Whether that cut off part of a range.
    bool narrow(RtIdentifierTemplateQuery& query, Reach reach) const;
    /// Whether a partial validation has left out part of the query: some of its instances, or some of its USBs.
    bool lacksInstancesOf(const RtIdentifierTemplateQuery& query) const;
    bool lacksUsbsOf(const RtIdentifierTemplateQuery& query) const;

    /// Walks the instances of a reference in order until `test` holds for a reading, and says whether it did.
    template <class Test>
    bool anyInstance(const IterationState& state, const RtIdentifierTemplate& reference, Reach reach, ModellDV modellDV,
                     Test&& test) const {
        if (!reference.isRepeatable())
            return test(read(state, reference, modellDV));
        RtIdentifierTemplateQuery query(reference, state);
        narrow(query, reach);
        return anyInstance(query, modellDV, test);
    }

    /// The same over a query that has been narrowed.
    template <class Test>
    bool anyInstance(const RtIdentifierTemplateQuery& query, ModellDV modellDV, Test&& test) const {
        for (const RtInternalIdentifier& id : query) {
            if (test(read(id, modellDV)))
                return true;
        }
        return false;
    }

    /// The same over one reference after the other. Gives the one in which `test` held, or null.
    template <class Test>
    const RtIdentifierTemplate* findInstance(const IterationState& state, const FeldReferenzen& references, Reach reach,
                                             ModellDV modellDV, Test&& test) const {
        for (const RtIdentifierTemplate& reference : references) {
            if (anyInstance(state, reference, reach, modellDV, test))
                return &reference;
        }
        return nullptr;
    }

    /// Visits the instances of a query, but gives up with false at the first that is not relevant.
    template <class Visit>
    bool forEachIfRelevant(const RtIdentifierTemplateQuery& query, ModellDV modellDV, Visit&& visit) const {
        return !anyInstance(query, modellDV, [&](const FieldReading& field) {
            if (field.isRelevant())
                visit(field);
            return !field.isRelevant();
        });
    }

    /// Walks the filled instances until `test` holds for one, in view of those before it. That is uncertain when any
    /// of them was picked by a filter.
    template <class Test>
    Pruefergebnis anyValue(const IterationState& state, const FeldReferenzen& references, Test&& test) const {
        bool filtered = false;
        for (const RtIdentifierTemplate& reference : references) {
            const auto isFilledAndHolds = [&](const FieldReading& field) {
                filtered |= field.isFilled() && isFiltered(reference);
                return field.isFilled() && test(field);
            };
            if (anyInstance(state, reference, Reach::data, ModellDV::ignore, isFilledAndHolds))
                return alsPruefergebnis(true, filtered);
        }
        return Pruefergebnis::FALSCH;
    }

private:
    FieldReading read(const RtInternalIdentifier& id, const std::string& name, const std::string& column,
                      ModellDV modellDV) const;
    FieldReading lookUp(const InstanceKey& key, const std::string& name, const std::string& column,
                        ModellDV modellDV) const;
    bool applies(ModellDV modellDV, bool filled) const;

    const FeldWerte& m_store;
    const IMetaDataValidierung& m_meta;
    bool m_isModellDV;
    IterationMask m_mask;
};

} // namespace ombrelrules_45_0
