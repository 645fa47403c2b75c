#pragma once

namespace tarmeko_7_43 {

struct CheckedFiling;

/// In the table of equity accounts, a limited partner may hold no year-end balance on the accounts of the fully liable
/// partners, nor the other way round.
void checkAccountTypesOfPartners(const CheckedFiling& filing);

} // namespace tarmeko_7_43
