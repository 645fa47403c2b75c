/*
 * Turns field references into readings and readings into rule values, and bounds the walks over
 * repeated fields. A reading takes one of two paths: a direct lookup by key in a full validation,
 * or a search with a separate relevance test when the check is partial or a semantic index is
 * involved. Readings borrow their name, column and value, so each path passes on strings that
 * outlive the call.
 */
#include "rules/runtime/engine/FieldReader.h"

#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/data/Relevance.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/Pfade.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// More layers than data kinds have; a deeper reference merely allocates.
constexpr std::size_t usualDepth = 8;

} // namespace

FieldReader::FieldReader(const FeldWerte& store, const IMetaDataValidierung& meta)
    : m_store(store), m_meta(meta), m_isModellDV(!meta.istNichtModellDV()) {}

FieldReading FieldReader::read(const RtInternalIdentifier& id, ModellDV modellDV) const {
    return read(id, id.getName(), id.getColumn(), modellDV);
}

FieldReading FieldReader::read(const IterationState& state, const RtIdentifierTemplate& reference,
                               ModellDV modellDV) const {
    const std::string& name = reference.getName();
    const std::string& column = reference.getColumn();
    if (!m_store.isPartialCheck() && !reference.hasRangeLayer() &&
        reference.getSemanticIndexTemplate().getKind() == SemanticIndexTemplate::Kind::none) {
        // The key is put together on the stack from the resolved layers, so that no identifier has
        // to be built.
        const IterationState& base = reference.getBaseState(state);
        boost::container::small_vector<std::int32_t, usualDepth> indices;
        for (std::int32_t layer = 0; const LayerSpec& layerSpec : reference.getLayerSpecs())
            indices.push_back(resolveLayerIndex(layerSpec, base, layer++));
        // A placeholder means that a layer has no plain index yet, so such a reference leaves the
        // short path for the full resolution below.
        if (std::ranges::count(indices, semanticPlaceholder) == 0)
            return lookUp(
                {name, {indices.data(), indices.size()}, resolveLayerIndex(reference.getUsb(), base, usbLayer)}, name,
                column, modellDV);
    }
    // The identifier is a temporary, but the reading keeps references to its name and column. They
    // are therefore taken from the reference, and the same holds in readFirst().
    return read(toRtInternalIdentifier(reference, state), name, column, modellDV);
}

FieldReading FieldReader::readFirst(const IterationState& state, const RtIdentifierTemplate& reference,
                                    ModellDV modellDV) const {
    if (!reference.isRepeatable())
        return read(state, reference, modellDV);
    return read(RtIdentifierTemplateQuery(reference, state).getFirstIdentifier(), reference.getName(),
                reference.getColumn(), modellDV);
}

FieldReading FieldReader::read(const RtInternalIdentifier& id, const std::string& name, const std::string& column,
                               ModellDV modellDV) const {
    if (!m_store.isPartialCheck() && id.getSemanticIndexSpec().isNone())
        return lookUp(id, name, column, modellDV);
    const StoredValue* value = m_store.findValue(id);
    return {name, column, isInstanceRelevant(id, m_store, applies(modellDV, value != nullptr)), value};
}

/// In a full validation only its exclusion keeps an instance from being relevant, and that lies beside its value.
FieldReading FieldReader::lookUp(const InstanceKey& key, const std::string& name, const std::string& column,
                                 ModellDV modellDV) const {
    const InstanceRecord& record = m_store.getRecord(key);
    const StoredValue* value = record.value ? &*record.value : nullptr;
    return {name, column, !record.isExcluded(applies(modellDV, value != nullptr)), value};
}

// With applyIfEmpty the stricter relevance counts for an empty instance but not for a filled one.
// Outside ModellDV data kinds it counts for neither.
bool FieldReader::applies(ModellDV modellDV, bool filled) const {
    return m_isModellDV && (modellDV == ModellDV::apply || (modellDV == ModellDV::applyIfEmpty && !filled));
}

ORXString FieldReader::asString(const FieldReading& field) const {
    if (!field.isRelevant())
        return ORXString::nichtAnwendbar();
    return field.getText().empty() ? ORXString::leererString() : ORXString(field.getText());
}

ORXRationalNumber FieldReader::asNumber(const FieldReading& field) const {
    // An instance that is not relevant has an empty text too, so it falls through to asString(),
    // which tells not applicable from empty.
    if (!field.getText().empty())
        return ORXRationalNumber(field.getNumber());
    return ORXRationalNumber(asString(field), takesNegativeValues(field.getName()));
}

ORXDate FieldReader::asDate(const FieldReading& field) const {
    if (!field.isRelevant())
        return ORXDate::ungueltigesDatum();
    return ORXDate(field.getDate(m_meta.getVeranlagungsjahr()), field.getText().empty());
}

bool FieldReader::isNumberField(const std::string& name) const {
    return isNumberFormat(m_meta.getFormatDefinition(name));
}

bool FieldReader::takesNegativeValues(const std::string& name) const {
    const IFormatDefinition* format = m_meta.getFormatDefinition(name);
    // A field without a format definition sets no limit, so negative values are assumed to be
    // possible.
    return !format || format->erlaubtNegativeWerte();
}

bool FieldReader::narrow(RtIdentifierTemplateQuery& query, Reach reach) const {
    if (reach == Reach::everything)
        return false;
    if (reach == Reach::maskedData)
        return query.restrictLayersToData(m_store, m_mask, usbPosition);

    // The empty mask admits every position. The layers start behind the USB, whose range gets its
    // own bound below.
    bool narrowed = query.restrictLayersToData(m_store, IterationMask(), usbPosition + 1);
    if (query.isUsbIterated()) {
        // The USB bound comes from the first element of the field's path, not from the field
        // alone, so USBs stored for its neighbours in the group are still visited.
        const std::string group(getErstesPfadelement(m_meta.getPfadName(query.getName())));
        narrowed |= query.restrictUpperBound(usbPosition, m_store.maxUsbOfPaths({group}));
    }
    // Attaching the index does not count as narrowing, so the returned value speaks of the upper
    // bounds alone.
    if (reach == Reach::storedPlaces)
        query.attachDataIndex(m_store);
    return narrowed;
}

bool FieldReader::lacksInstancesOf(const RtIdentifierTemplateQuery& query) const {
    // Partial here means that a mask is set, whereas read() asks the store.
    return isPartial() && query.skipsInPartialCheck(m_store, m_isModellDV);
}

bool FieldReader::lacksUsbsOf(const RtIdentifierTemplateQuery& query) const {
    return isPartial() && query.isUsbIterated() && !m_store.isFieldMarked(query.getName());
}

} // namespace ombrelrules_45_0
