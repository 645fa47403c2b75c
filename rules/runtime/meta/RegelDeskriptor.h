#pragma once

#include "rules/runtime/boundary/Indices.h"
#include "rules/runtime/meta/IMetaEntity.h"

#include <cstdint>

namespace ombrelrules_45_0 {

/// One field instance that a rule reads.
struct RegelReferenz {
    std::int32_t feldNummer = 0;
    /// Separated by commas; a piece that is no number is passed over.
    std::string indizes{};
    std::int32_t usb = noUsb;
    /// The semantic index: this text, or else the value of that instance, or none.
    std::string semantischerIndexText{};
    /// Not owned; read while the meta data are built, which throws std::out_of_range if its field is unknown.
    const RegelReferenz* semantischerIndexFeld = nullptr;
};

/// What a rule set states about one rule.
struct RegelDeskriptor {
    std::string name{};
    /// The path of its container, a slash and its name.
    std::string pfadName{};
    std::string fehlercode{};
    std::string fehlertext{};
    std::string regelart{};
    std::vector<RegelReferenz> referenzen{};
    /// The unique name or path of the field at which it reports.
    std::string fehlerfeld{};
    Annotationen annotationen{};
};

} // namespace ombrelrules_45_0
