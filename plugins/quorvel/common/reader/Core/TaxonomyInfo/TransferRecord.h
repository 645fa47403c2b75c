#pragma once

#include <cstdint>
#include <string_view>

namespace tarmeko_7_43 {

/// What an entry of the transfer from the commercial to the tax balance sheet changes.
enum class TransferKind : std::int32_t { assets, equityAndLiabilities, netIncome, appropriationOfProfits };

/// One type of transfer entry. The texts are local names in gaap-ci.
struct TransferRecord {
    TransferKind code;
    std::u16string_view rootConcept;           ///< The entry's tuple.
    std::u16string_view labelConcept;          ///< Names the position that the entry changes.
    std::u16string_view actualPeriodConcept;   ///< The change that arises in this period.
    std::u16string_view previousPeriodConcept; ///< The change carried forward; empty where the type has none.
    bool active = true;                        ///< Whether the statement module allows the type.
};

} // namespace tarmeko_7_43
