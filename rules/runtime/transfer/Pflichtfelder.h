#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"

#include <optional>

namespace ombrelrules_45_0 {

class MetaDatenartVZApp;

/// The field instances, by path, that are mandatory where the given ones are filled in; an index 0 stands for any.
/// Fields of a single form ask for that form's mandatory fields, and fields of several for those of the data kind.
///
/// There is no answer for no fields, or for fields of different Usb. Throws std::invalid_argument for an unknown field,
/// and std::out_of_range for one without indices.
std::optional<std::vector<RtExternalIdentifier>> ermittlePflichtfelder(const MetaDatenartVZApp& datenart,
                                                                       const IdentifierMenge& gegeben);

} // namespace ombrelrules_45_0
