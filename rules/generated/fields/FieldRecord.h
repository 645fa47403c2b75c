#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo_bilanz_13 {

/// The containers in which fields and rules lie: master data, financial statements and the payload header.
enum class Folder { gcd, hgb, ndh };

constexpr std::string_view pathOf(Folder folder) {
    switch (folder) {
    case Folder::gcd: return "/Kontext/gcd";
    case Folder::hgb: return "/Kontext/hgb";
    case Folder::ndh: return "/Header/ndh";
    }
    return {};
}

/// What the formal check demands of a value.
enum class Format {
    money, ///< "-1234.50"
    text,
    isoDate,     ///< "2022-12-31"
    compactDate, ///< "20221231"
    tick,        ///< "1"
    yesNo,       ///< "true" or "false"
    taxOfficeNumber,
    taxNumber,
    taxId,
    // Each of these is one of a list of values.
    incomeStatementFormat,
    reportStatus,
    branch,
    taxStatementType,
};

enum class Occurrence {
    optional,
    mandatory,
    perRow, ///< Once for each shareholder, or for each business operation.
    perReconciliationEntry,
};

inline constexpr std::int32_t maxRows = 9999;
inline constexpr std::int32_t maxReconciliationEntries = 100000;

/// One line of the field table.
struct FieldRecord {
    std::string_view name;
    Format format;
    Occurrence occurrence = Occurrence::optional;
    std::string_view ownLabel = {};

    constexpr std::string_view label() const { return ownLabel.empty() ? name : ownLabel; }

    constexpr Folder folder() const {
        return name.starts_with("gcd:") ? Folder::gcd : name.starts_with("ndh:") ? Folder::ndh : Folder::hgb;
    }

    std::string path() const { return std::string(pathOf(folder())).append("/").append(name); }

    constexpr std::int32_t lastRow() const {
        switch (occurrence) {
        case Occurrence::perRow: return maxRows;
        case Occurrence::perReconciliationEntry: return maxReconciliationEntries;
        default: return 1;
        }
    }
};

} // namespace vexo_bilanz_13
