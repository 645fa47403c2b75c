#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/meta/IMetaEntity.h"

#include <array>
#include <cstdint>

namespace ombrelrules_45_0 {

/// The Sachbereich and Kennzahl of one instance of a field.
struct SbKzEintrag {
    /// The instance's indices on those levels only that can repeat.
    std::array<std::int32_t, 5> indices{};
    std::string sachbereich{};
    std::string kennzahl{};
};

/// What a rule set states about one field. Its position in the field table is the field's number.
///
///     {.uniqueName = "name", .pfadName = "/Kontext/gcd/name", .format = text, .pflichtfeld = {jederIndex}}
struct FeldDeskriptor {
    /// In the two mandatory lists: whatever the first index.
    static constexpr std::int32_t jederIndex = 0;

    std::string uniqueName{};
    /// The path of its container, a slash and its name.
    std::string pfadName{};
    FormatDaten format{};
    std::int32_t maxZeile = 1;

    /// The first indices at which the field is mandatory: always, or once its form is filled in.
    std::vector<std::int32_t> pflichtfeld{};
    std::vector<std::int32_t> vordruckPflichtfeld{};
    bool explicitlyMandatory = false;

    std::string druckText{};
    std::string oberflaechenText{};
    std::string vordruckZeilennummer{};
    std::string formatKennzeichen{};
    std::string sonderdruck{};
    std::string eingefuegtKennzeichen{};
    bool ersteSeiteFeld = false;

    bool globalesFeld = false;
    bool transientField = false;
    bool indexField = false;
    std::int32_t hierarchyLevel4UsbMapping = -1;

    std::vector<SbKzEintrag> sbKz{};
    /// The levels, counted from 0, on which all repetitions share the first one's Sachbereich and Kennzahl.
    std::vector<std::int32_t> sbKzRepetition1{};
    /// The name or path of an enumeration whose value, and not the index, picks the entry on its level.
    std::string indexFieldRequired4SbKzQuery{};

    Annotationen annotationen{};
};

} // namespace ombrelrules_45_0
