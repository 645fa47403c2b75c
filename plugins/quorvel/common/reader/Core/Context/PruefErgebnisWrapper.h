#pragma once

#include "reader/Interfaces/PruefErgebnis.h"

namespace tarmeko_7_43 {

/// Forwards findings to the caller's sink and counts those that it took.
class PruefErgebnisWrapper final : public PruefErgebnis {
public:
    explicit PruefErgebnisWrapper(PruefErgebnis& target) : m_target(target) {}

    /// Throws std::runtime_error for a `detail` that VytString rejects.
    void addFehler(const std::string& code, const std::string& field, std::uint32_t index, std::uint32_t subIndex,
                   const std::string& text, const std::string& systemId, std::uint64_t line, std::uint64_t column,
                   const std::string& detail) override;

    std::uint64_t getErrorCount() const { return m_errorCount; }

private:
    PruefErgebnis& m_target;
    std::uint64_t m_errorCount = 0;
};

} // namespace tarmeko_7_43
