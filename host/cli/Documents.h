#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The documents that a plug-in answers with. Both readers take the empty text for an empty document, and throw
// std::runtime_error for one that is not well-formed.
namespace vexo::host {

/// One entry of a result document.
struct Finding {
    enum class Severity { error, hint };

    Severity severity = Severity::error;
    std::string code;
    std::string text;       ///< Without the position that it began with.
    std::uint64_t line = 0; ///< 0 for a finding without position.
    std::uint64_t column = 0;
    std::string field; ///< Empty for a finding that concerns none.
    std::uint64_t row = 1;
};

std::vector<Finding> readFindings(std::string_view resultDocument);

struct SelectList {
    std::string field;
    std::vector<std::string> values;
};

std::vector<SelectList> readSelectLists(std::string_view selectListDocument);

} // namespace vexo::host
