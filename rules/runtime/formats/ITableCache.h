#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

/// A table as a rule set carries it: a zlib stream of a CSV text with ';' as its separator and a header line.
struct TableDescriptor {
    std::string_view name;
    std::uint32_t uncompressedSize;
    std::span<const unsigned char> data;
};

/// The columns by name, each in the order of the rows. A table without rows has no columns either.
using CsvTabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The tables of a rule set, unpacked. Immutable.
class ITableCache {
public:
    /// Of two tables with one name, the first is kept. Throws std::runtime_error for a damaged table.
    explicit ITableCache(std::span<const TableDescriptor> descriptors);

    /// Throws std::out_of_range when there is no such table.
    const CsvTabelle& getTable(std::string_view name) const;

private:
    std::map<std::string, CsvTabelle, std::less<>> m_tables;
};

/// Throws std::out_of_range when there is no such column.
const std::vector<std::string>& getSpalte(const CsvTabelle& tabelle, std::string_view name);

} // namespace ombrelrules_45_0
