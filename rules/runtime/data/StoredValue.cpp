/*
 * Reads a stored value as text, number or date. Number and date are parsed from the internal form
 * and kept in mutable members, while column texts are looked up in the field's format on each
 * call.
 */
#include "rules/runtime/data/StoredValue.h"

#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/formats/FormatDefinitionDatum.h"
#include "rules/runtime/formats/FormatDefinitionString.h"

namespace ombrelrules_45_0 {
namespace {

// Open parts are filled in before parsing, since the parser needs a number for each part of the
// format.
Zeitpunkt parseStoredDate(const std::string& text, const IFormatDefinition* format, std::int32_t referenceYear) {
    const auto* dateFormat = dynamic_cast<const FormatDefinitionDatum*>(format);
    if (!dateFormat)
        return {};
    DatumMitFormat date{text, dateFormat->getDatumsformat()};
    if (dateFormat->erlaubtFehlendeTeile())
        ergaenzeTeilbekanntesDatum(date, Bereichsgrenze::Anfang);
    return parseDatum(std::move(date), referenceYear);
}

} // namespace

const std::string& StoredValue::getText(const std::string& column) const {
    return column.empty() ? m_internal : getColumnText(m_format, m_internal, column);
}

RationalNumber StoredValue::getNumber(const std::string& column) const {
    // Only the number of the internal form is kept; one from a column is parsed anew each time.
    if (!column.empty())
        return RationalNumber(getText(column));
    if (!m_number)
        m_number.emplace(m_internal);
    return *m_number;
}

Zeitpunkt StoredValue::getDate(std::int32_t referenceYear) const {
    // The first call fixes the result, not-a-date-time included: after a call with 2023, one with
    // 2024 still gets the date in 2023.
    if (!m_date)
        m_date = parseStoredDate(m_internal, m_format, referenceYear);
    return *m_date;
}

const std::string& noText() {
    static const std::string empty;
    return empty;
}

bool isNumberFormat(const IFormatDefinition* format) {
    return format && format->getTyp() == FormatKind::zahl;
}

const std::string& getColumnText(const IFormatDefinition* format, const std::string& value, const std::string& column) {
    // The cast gives null for a null format too, so both cases end in the empty text.
    const auto* enumeration = dynamic_cast<const FormatDefinitionString*>(format);
    return enumeration ? enumeration->getKategorieWert(value, column) : noText();
}

} // namespace ombrelrules_45_0
