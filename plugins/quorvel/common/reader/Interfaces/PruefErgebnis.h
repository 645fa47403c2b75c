#pragma once

#include <cstdint>
#include <string>

namespace tarmeko_7_43 {

/// Receives the findings of a run, in the order in which they are made.
class PruefErgebnis {
public:
    virtual ~PruefErgebnis() = default;

    /// One finding. All texts are UTF-8; what is not known is empty or 0.
    /// `code` has nine digits, `systemId` names the document, and `detail` is the key of the check.
    virtual void addFehler(const std::string& code, const std::string& field, std::uint32_t index,
                           std::uint32_t subIndex, const std::string& text, const std::string& systemId,
                           std::uint64_t line, std::uint64_t column, const std::string& detail) = 0;
};

} // namespace tarmeko_7_43
