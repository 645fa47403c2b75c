/*
 * Turns the table of a conformance suite into cases. Each line is cut at its tabs, and its paths
 * are joined to the folder that holds the table. The first line with too few cells ends the whole
 * reading with an exception, so a caller gets either the complete list or none.
 */
#include "tests/conformance/ConformanceCase.h"

#include "reader/Core/Text/RuntimeError.h"

#include <fstream>
#include <sstream>

namespace tarmeko_7_43::test {
namespace {

enum Column : std::size_t { id, kind, expected, errors, entry, documents, columnCount };

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // std::getline yields no piece after a final separator, so "a|b|" gives two pieces and an
    // empty text none. A line whose last cell is empty thus has five cells and is refused.
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

ConformanceCase parseCase(const std::string& line, const std::filesystem::path& folder) {
    const std::vector<std::string> cells = split(line, '\t');
    if (cells.size() < columnCount)
        throw runtimeError("too few columns in '", line, "'");

    ConformanceCase parsed{cells[id], cells[kind] == "instance", folder / cells[entry], {}};
    if (cells[documents] != "-")
        for (const std::string& document : split(cells[documents], '|'))
            parsed.documents.push_back(folder / document);
    return parsed;
}

} // namespace

std::vector<ConformanceCase> readCases(const std::filesystem::path& table) {
    std::ifstream file(table);
    if (!file)
        throw runtimeError("cannot read ", table.string());

    std::vector<ConformanceCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty() && !line.starts_with("id\tkind\t"))
            cases.push_back(parseCase(line, table.parent_path()));
    }
    return cases;
}

} // namespace tarmeko_7_43::test
