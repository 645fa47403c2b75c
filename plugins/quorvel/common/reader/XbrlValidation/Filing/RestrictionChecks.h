#pragma once

/// Positions that only some filers may give a value. Each check judges the facts of the filed period and the tuples
/// around them; after the transfer, only those to which the transfer has given their first value.
namespace tarmeko_7_43 {

struct CheckedFiling;

/// By legal form. The check covers the statement module and its tables only where those carry such marks.
void checkLegalStatusRestrictions(const CheckedFiling& filing);

/// By the industries of the module bra.
void checkIndustryRestrictions(const CheckedFiling& filing);
void checkIndustryRestrictionsInSpecialCases(const CheckedFiling& filing);
void checkIndustryRestrictionsInFixedAssets(const CheckedFiling& filing);

/// By the kind of financial institution.
void checkInstitutionRestrictions(const CheckedFiling& filing);
void checkInstitutionRestrictionsInFixedAssets(const CheckedFiling& filing);

} // namespace tarmeko_7_43
