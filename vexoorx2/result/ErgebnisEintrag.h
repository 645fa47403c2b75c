#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vexo::orx2 {

/// The names and values of the keys that select a repetition, the outermost group first.
using SemantischerIndex = std::vector<std::pair<std::string, std::string>>;

/// One error or hint of the result document. An empty item is absent; numbers are decimal.
struct ErgebnisEintrag {
    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex; ///< The row within a repeated group.
    std::string lfdNrVordruck;       ///< The running number of the form.
    std::string vordruckZeilennummer;
    SemantischerIndex semantischerIndex;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheId; ///< The finding's code.
    std::string text;

    bool operator==(const ErgebnisEintrag&) const = default;
};

} // namespace vexo::orx2
