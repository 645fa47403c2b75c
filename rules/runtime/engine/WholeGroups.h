#pragma once

#include "rules/runtime/data/RelevanceIndex.h"

namespace ombrelrules_45_0 {

class IMetaDataValidierung;

/// The group instances of a ModellDV data kind of which `fields` name the whole content. Only about those can a
/// partial validation say that they are absent. All repetitions of a group together count as one member of the group
/// around it.
RelevanceIndex findWholeGroups(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta);

} // namespace ombrelrules_45_0
