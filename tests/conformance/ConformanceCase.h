#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarmeko_7_43::test {

/// One case of a conformance suite.
struct ConformanceCase {
    std::string id;
    /// Else the entry is a schema or a linkbase.
    bool isInstance = false;
    std::filesystem::path entry;
    /// The other documents that it needs.
    std::vector<std::filesystem::path> documents;
};

/// Reads a table with a heading and the tab-separated columns id, kind, expected, errors, entry and documents. The
/// documents are separated by '|', or are "-". Paths are relative to the table. Throws `std::runtime_error`.
std::vector<ConformanceCase> readCases(const std::filesystem::path& table);

} // namespace tarmeko_7_43::test
