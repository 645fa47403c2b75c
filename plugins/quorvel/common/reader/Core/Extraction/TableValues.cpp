/*
 * Fills table fields from the facts of a context. For each fact, extract looks up the entries of
 * its concept, compares the fact's cell with the members each entry demands, and takes the row
 * from the typed axes. The key of the context follows. Both ask the same row register, so a key
 * and the values that belong to it share a row, and claim lets only the first value for a field
 * and row through.
 */
#include "reader/Core/Extraction/TableValues.h"

#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Instance/Fact.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {
namespace {

struct KeyField {
    DimensionCode dimension;
    std::string_view field;
};

constexpr KeyField keyFields[] = {
    {DimensionCode::DimBgAKey, derivedField::bgAKey},
    {DimensionCode::DimPartnerKey, derivedField::partnerKey},
};

// Does not look at nil itself: applyTableField has already turned away nil facts for all kinds but
// conceptName.
std::u16string getValue(const Fact& fact, TableValue kind) {
    if (kind == TableValue::factValue)
        return fact.getValue();
    return kind == TableValue::markerIfFilled ? std::u16string(markerValue) : fact.getConcept().getClarkName();
}

/// The member of the context's typed dimension; null if it has none or several.
const Context::DimensionMember* findOnlyTypedMember(const Context& context) {
    const Context::DimensionMember* found = nullptr;
    for (const Context::DimensionMember& member : context.getDimensionMembers()) {
        if (!member.isTyped())
            continue;
        if (!found)
            found = &member;
        else if (found->getDimension() != member.getDimension())
            return nullptr;
    }
    return found;
}

} // namespace

void TableValues::extract(const Context& context) {
    if (context.getDimensionMembers().empty() || context.getFacts().empty())
        return;
    for (const auto& [name, facts] : context.getFacts())
        for (const Fact* fact : facts)
            applyTableFields(*fact);
    // Runs even if no fact filled a field, so the key still gets a row.
    extractKey(context);
}

void TableValues::applyTableFields(const Fact& fact) {
    const auto entries = m_fields.findTableFields(fact.getConcept());
    if (entries.empty())
        return;
    const FactCoordinates cell(fact);
    for (const FieldTables::TableFieldEntry* entry : entries)
        applyTableField(*entry, fact, cell);
}

void TableValues::applyTableField(const FieldTables::TableFieldEntry& entry, const Fact& fact,
                                  const FactCoordinates& cell) {
    if ((fact.isNil() && entry.value != TableValue::conceptName) || !cell.agreesWith(entry.target.members))
        return;
    const FactCoordinates& keyAxes = entry.target.typedAxes;
    // Only the typed axes count for the row, so facts of one partner with different explicit
    // members meet in the same row.
    const Row row = keyAxes.empty() ? firstRow : m_rows.assignRowIndex(cell.restrictTo(keyAxes));
    // claim stores just a view of the name, so it needs the string kept in the tables, not a
    // temporary copy.
    if (claim(entry.field, row))
        m_writer.handBackFactValue(entry.field, row, getValue(fact, entry.value), &fact);
}

void TableValues::extractKey(const Context& context) {
    const Context::DimensionMember* key = findOnlyTypedMember(context);
    if (!key)
        return;
    for (const auto& [dimension, field] : keyFields) {
        if (key->getDimension() != m_info.getDimensionConcept(dimension))
            continue;
        // Built from the typed dimension alone, this key equals the one in applyTableField if the
        // target has just that typed axis.
        const Row row = m_rows.assignRowIndex({{key->getDimension(), DimensionValue(*key)}});
        if (claim(field, row))
            m_writer.handBackValue(field, row, key->getTypedText(), &key->getElement());
    }
}

} // namespace tarmeko_7_43
