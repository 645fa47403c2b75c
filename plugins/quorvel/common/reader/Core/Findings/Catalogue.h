/*
 * Expands Findings.def into an enumeration and into a table built at compile time. Both follow the
 * order of that list, so the number of a `FindingId` is the index of its row and `getRow` needs no
 * search.
 */
#pragma once

#include "reader/Core/TaxonomyInfo/TaxonomyVersion.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tarmeko_7_43::findings {

enum class FindingId : std::size_t {
#define FINDING(name, ...) name,
#include "reader/Core/Findings/Findings.def"
#undef FINDING
};

/// A row of Findings.def.
struct Row {
    std::string_view name;
    std::string_view code;
    VersionRange versions;
    std::string_view parameters; ///< As they are written there, with their parentheses.
    std::string_view text;
};

// The lambda lets the rows name their ranges unqualified without opening `versions` to those who
// include this header.
inline constexpr auto catalogue = [] {
    using namespace versions;
    return std::to_array<Row>({
#define FINDING(name, code, range, parameters, text) {#name, code, range, #parameters, text},
#include "reader/Core/Findings/Findings.def"
#undef FINDING
    });
}();

constexpr const Row& getRow(FindingId id) {
    return catalogue[static_cast<std::size_t>(id)];
}

} // namespace tarmeko_7_43::findings
