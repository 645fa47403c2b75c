/*
 * Reads the example filings from disk as raw bytes, one by its name or the whole folder tree, and
 * offers small string helpers with which a test can alter them.
 */
#include "tests/robustness/support/Examples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace vexo::test {
namespace {

// Relative, so the program has to run from the directory that holds it.
const std::filesystem::path folder = "examples";

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    return {std::istreambuf_iterator(file), {}};
}

} // namespace

std::string example(std::string_view name) {
    return contentOf((folder / name).concat(".xml"));
}

std::vector<std::string> allExamples() {
    // The set sorts the paths, as the directory iterator promises no order.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            paths.insert(entry.path());

    std::vector<std::string> filings;
    std::ranges::transform(paths, std::back_inserter(filings), contentOf);
    return filings;
}

std::string replaced(std::string text, std::string_view part, std::string_view replacement) {
    // Without a match find() returns npos, which lies past the end and makes replace() throw.
    return std::move(text.replace(text.find(part), part.size(), replacement));
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace vexo::test
