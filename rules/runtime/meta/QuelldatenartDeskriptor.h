#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

/// What a data kind states about another one from which it can be pre-filled.
/// The members mean what they mean in DatenartDeskriptor.
struct QuelldatenartDeskriptor {
    std::string datenart{};
    std::string langName{};
    std::int32_t veranlagungsjahr = 0;
    std::string appVersion{};
    std::string version{};
    std::string branchUrsprung{};
    bool vzBasiert = false;
    bool mitFkCheck = false;
    char dezimaltrenner = '.';
    bool rootGroupLevelAsRoot = false;
    std::string rootElementName{};
    std::string schemaSpecificationVersion{};
    std::string dvlNamespace{};
    std::string anhaengeVersion{};
    std::string anhaengeNamespace{};
    /// The source fields that the assignments read.
    std::vector<RtExternalIdentifier> referenzierteQuellfelder{};
};

} // namespace ombrelrules_45_0
