#pragma once

namespace tarmeko_7_43 {

struct CheckedFiling;

/// Each "Mussfeld" needs a fact, if only a nil one: a plain position in the filed period, a primary item in each
/// context of its table, and a position of the special-case statements for each commercial operation as well.
void checkRequiredFields(const CheckedFiling& filing);

} // namespace tarmeko_7_43
