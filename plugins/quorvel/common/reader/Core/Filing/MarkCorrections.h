#pragma once

namespace tarmeko_7_43 {

class TaxonomyInfo;
struct ReferenceMarks;

/// Applies what the tax administration holds beyond the marks as published: the corrections of single versions, and
/// the legal forms under the option of § 1a KStG.
void correctMarks(ReferenceMarks& marks, const TaxonomyInfo& info);

} // namespace tarmeko_7_43
