#pragma once

#include "reader/Core/Extraction/FieldTables.h"
#include "reader/Core/Extraction/RowRegister.h"

#include <set>
#include <string_view>
#include <utility>

namespace tarmeko_7_43 {

/// Hands back what the tables of one instance hold: the table fields, and the keys of their rows.
/// A field gets one value in a row, from the first fact that fits.
class TableValues {
public:
    /// Goes on from the rows that are known. The other arguments must outlive the object.
    TableValues(RowRegister rows, const FieldTables& fields, const TaxonomyInfo& info, const FieldWriter& writer)
        : m_rows(std::move(rows)), m_fields(fields), m_info(info), m_writer(writer) {}

    /// A context without dimension members belongs to no table.
    void extract(const Context& context);

private:
    void applyTableFields(const Fact& fact);
    void applyTableField(const FieldTables::TableFieldEntry& entry, const Fact& fact, const FactCoordinates& cell);
    void extractKey(const Context& context);
    /// True only the first time.
    bool claim(std::string_view field, Row row) { return m_handedBack.emplace(row, field).second; }

    RowRegister m_rows;
    const FieldTables& m_fields;
    const TaxonomyInfo& m_info;
    const FieldWriter& m_writer;
    std::set<std::pair<Row, std::string_view>> m_handedBack;
};

} // namespace tarmeko_7_43
