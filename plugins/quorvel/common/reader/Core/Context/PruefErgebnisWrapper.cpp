/*
 * Passes a finding on to the caller's sink, with its `detail` taken through VytString, and counts
 * it.
 */
#include "reader/Core/Context/PruefErgebnisWrapper.h"

#include "reader/Core/Text/StringConverter.h"
#include "reader/Core/Text/Unicode.h"

namespace tarmeko_7_43 {

void PruefErgebnisWrapper::addFehler(const std::string& code, const std::string& field, std::uint32_t index,
                                     std::uint32_t subIndex, const std::string& text, const std::string& systemId,
                                     std::uint64_t line, std::uint64_t column, const std::string& detail) {
    // Comes first because it may throw: a rejected `detail` then reaches neither the sink nor the
    // count.
    const VytString checkKey(detail, "PruefErgebnisWrapper::addFehler");
    m_target.addFehler(code, field, index, subIndex, text, systemId, line, column, toUtf8(checkKey.getWide()));
    ++m_errorCount;
}

} // namespace tarmeko_7_43
