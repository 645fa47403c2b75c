/*
 * Passes extracted values on to the caller's target. The public methods differ in where they take
 * line and column from, and all end in handBack, which converts the text to UTF-8, adds the value
 * and then writes a trace line.
 */
#include "reader/Core/Extraction/FieldWriter.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Instance/InstanceReader.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "reader/Interfaces/SteuerFallFeldWerte.h"

namespace tarmeko_7_43 {

void FieldWriter::handBackValue(std::string_view field, Row row, std::u16string_view value,
                                const xercesc::DOMElement* origin) const {
    handBack(field, row, value, origin ? getNodeLine(*origin) : 0, origin ? getNodeColumn(*origin) : 0);
}

// A null fact is allowed and counts as a missing origin, which gives 0 for line and column.
void FieldWriter::handBackFactValue(std::string_view field, Row row, std::u16string_view value,
                                    const Fact* origin) const {
    handBackValue(field, row, value, origin ? origin->getElement() : nullptr);
}

// The item brings its own position, so no DOM element is needed here.
void FieldWriter::handBackHeaderValue(std::string_view field, Row row, const EnvelopeValue& item) const {
    handBack(field, row, item.text, item.line, item.column);
}

void FieldWriter::handBack(std::string_view field, Row row, std::u16string_view value, std::uint64_t line,
                           std::uint64_t column) const {
    constexpr std::int32_t formIndex = 1; // A filing is a single form.
    m_target.addFeldWert(std::string(field), formIndex, row, toUtf8(value), line, column);
    m_context.logTrace("Gebe zurueck an Anwendung: '", field, "/ ", formIndex, " .", row, "' [", line, ",", column,
                       "]: '<", value, ">.");
}

} // namespace tarmeko_7_43
