/*
 * Translates a reader's finding into a rule finding. Indices are adjusted, the position moves into
 * the text, and the entry goes to the shared adapter.
 */
#include "plugins/quorvel/adapters/VYTPruefErgebnisAdapter.h"

#include "util/number/Conversions.h"
#include "vexoorx2/host/TraceScope.h"

namespace vexo::tarmeko {
namespace {

std::string positionPrefix(std::uint64_t line, std::uint64_t column) {
    if (line == 0 || column == 0)
        return {};
    return '[' + util::toString(line) + ',' + util::toString(column) + "] ";
}

/// The reader gives 0 for an index that it does not know.
std::int32_t countedFromOne(std::uint32_t index) {
    // 0 and 1 both give 1, so a finding without an index is attached to the first instance.
    return index == 0 ? 1 : static_cast<std::int32_t>(index);
}

} // namespace

// The two unnamed arguments, system id and detail, are not recorded.
void VYTPruefErgebnisAdapter::addFehler(const std::string& code, const std::string& field, std::uint32_t index,
                                        std::uint32_t subIndex, const std::string& text, const std::string&,
                                        std::uint64_t line, std::uint64_t column, const std::string&) {
    const orx2::TraceScope trace(orx2::LogLevel::debug, "vexo::tarmeko::VYTPruefErgebnisAdapter::addFehler");
    orx2::logDebug(code, ", ", field, ", ", index, ", ", subIndex);
    const orx2::ORXIdentifier identifier(field, {countedFromOne(index), countedFromOne(subIndex)});
    m_findings.addFehler({}, code, identifier, positionPrefix(line, column) + text,
                         orx2::rules::Fehlerkategorie::WERT_FEHLER);
}

} // namespace vexo::tarmeko
