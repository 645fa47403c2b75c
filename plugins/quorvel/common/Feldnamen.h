#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The fields that the plug-in itself looks at, under the names that the reader gives them.
namespace vexo::tarmeko {

namespace feldname {
inline constexpr std::string_view nutzdatenTicket = "ndh:NutzdatenTicket";
inline constexpr std::string_view empfaenger = "ndh:Empfaenger";
inline constexpr std::string_view datenLieferant = "ndh:DatenLieferant";

inline constexpr std::string_view steuerId = "gcd:genInfo.company.id.idNo.type.companyId.STID";
inline constexpr std::string_view steuernummer = "gcd:genInfo.company.id.idNo.type.companyId.ST13";
inline constexpr std::string_view bilanzstichtag = "gcd:genInfo.report.period.fiscalYearEnd";
} // namespace feldname

/// The header values that are read from a filing although the rule set has no field for them.
constexpr auto getKopfFeldnamen() {
    return std::array{feldname::datenLieferant};
}

constexpr bool istKopfFeld(std::string_view name) {
    return std::ranges::count(getKopfFeldnamen(), name) > 0;
}

} // namespace vexo::tarmeko
