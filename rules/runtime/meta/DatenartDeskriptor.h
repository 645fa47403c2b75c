#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace ombrelrules_45_0 {

enum class SortOrder { ascending, descending };

/// By group path: the fields, named relative to the group, by which its instances are sorted; the major key first.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

/// What a rule set states about its data kind as a whole.
struct DatenartDeskriptor {
    /// Stands in for an assessment year. It is a leap year, so that 29 February is a date.
    static constexpr std::int32_t standardjahr = 2000;

    std::string anwendung{};
    std::string datenart{};
    std::string langName{};
    std::string appVersion{};
    std::string version{};
    std::string branchUrsprung{};

    /// Whether the data kind is versioned by assessment year, and not by `appVersion`.
    bool vzBasiert = false;
    /// 0 when there is none.
    std::int32_t veranlagungsjahr = 0;
    /// Completes dates that have no year; 1400 to 9999.
    std::uint16_t basisjahr = standardjahr;
    char dezimaltrenner = '.';
    std::optional<std::int32_t> maxAnzahlUsb{};

    /// The rule generator, and where it ran.
    std::string qzVersion{};
    std::string qzServletname{};
    std::string qzHostname{};

    /// Its part in pre-filling one data kind from another.
    bool quelldatenart = false;
    bool zieldatenart = false;

    bool modellDV = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
    bool mitFkCheck = false;

    /// Its XML form.
    bool rootGroupLevelAsRoot = false;
    std::string rootElementName{};
    std::string schemaSpecificationVersion{};
    std::string dvlNamespace{};
    std::string anhaengeVersion{};
    std::string anhaengeNamespace{};

    std::set<std::string> applikationsBedingungen{};
    SortInfo sortInfo{};
    Annotationen annotationen{};
};

} // namespace ombrelrules_45_0
