#pragma once

#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {

/// A filing announces its sections in the general information. Every value of the reference period lies in a section
/// that is announced, and every announced section has a value. A value that belongs to no section is only logged.
void checkReportSections(const CheckedFiling& filing);

} // namespace tarmeko_7_43
