#pragma once

#include "reader/Interfaces/PruefErgebnis.h"
#include "vexoorx2/adapters/OrxErgebnisAdapter.h"

namespace vexo::tarmeko {

/// Records the reader's findings the way the rules record theirs, as value errors. A position goes in front of the
/// text, as "[12,7] ".
class VYTPruefErgebnisAdapter final : public tarmeko_7_43::PruefErgebnis {
public:
    explicit VYTPruefErgebnisAdapter(orx2::OrxErgebnisAdapter& findings) : m_findings(findings) {}

    void addFehler(const std::string& code, const std::string& field, std::uint32_t index, std::uint32_t subIndex,
                   const std::string& text, const std::string& systemId, std::uint64_t line, std::uint64_t column,
                   const std::string& detail) override;

private:
    orx2::OrxErgebnisAdapter& m_findings;
};

} // namespace vexo::tarmeko
