#pragma once

#include "rules/runtime/data/MetaLokalePflichtInfo.h"

#include <vector>

// Fields that become mandatory where others are given. The balance sheet declares none.
namespace vexo_bilanz_13 {

/// The meta data copy this list when they are built; later entries do not reach them.
std::vector<ombrelrules_45_0::MetaLokalePflichtInfo>& getMetaLokalePflichtInfos();

/// Takes no lock. The ranges read "1-9999", and `parseIdentifierPatterns` reads the two lists from their text form.
/// Throws boost::bad_lexical_cast for a range that does not fit, and then adds nothing.
void registriereMetaLokalePflichtInfo(const ombrelrules_45_0::IMetaDataValidierung& meta,
                                      std::string_view ersterBereich, std::string_view letzterBereich,
                                      std::vector<ombrelrules_45_0::IdentifierPattern> bedingungen,
                                      std::vector<ombrelrules_45_0::IdentifierPattern> pflichtfelder);

/// Whether a first and a last index lie in the ranges of an entry. `anyIndex` lies in every range, and a range that
/// ends at 0 takes every index.
bool liegtImBereich(const ombrelrules_45_0::MetaLokalePflichtInfo& info, std::int32_t erster, std::int32_t letzter);

} // namespace vexo_bilanz_13
