#pragma once

#include "reader/Core/TaxonomyInfo/TaxonomyCodes.h"

#include <array>
#include <set>
#include <string_view>

namespace tarmeko_7_43 {

/// The industries of the module bra, named after their accounting ordinances.
enum class Industry {
    EBV,  ///< Municipal enterprises.
    KHBV, ///< Hospitals.
    LUF,  ///< Agriculture and forestry.
    PBV,  ///< Care institutions.
    WUV,  ///< Housing.
    VUV,  ///< Transport.
};

using Industries = std::set<Industry>;

struct IndustryInfo {
    Industry industry;
    std::u16string_view key; ///< The name of its mark in the reference linkbase.
    ConceptCode standard;    ///< The special accounting standard by which a filing declares it.
};

inline constexpr auto industryIndex = std::to_array<IndustryInfo>({
    {Industry::EBV, u"EBV", ConceptCode::SpecialAccountingStandardEBV},
    {Industry::KHBV, u"KHBV", ConceptCode::SpecialAccountingStandardKHBV},
    {Industry::LUF, u"LUF", ConceptCode::SpecialAccountingStandardLUF},
    {Industry::PBV, u"PBV", ConceptCode::SpecialAccountingStandardPBV},
    {Industry::WUV, u"WUV", ConceptCode::SpecialAccountingStandardWUV},
    {Industry::VUV, u"VUV", ConceptCode::SpecialAccountingStandardVUV},
});

} // namespace tarmeko_7_43
