#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

#include <cstdint>
#include <optional>

namespace ombrelrules_45_0 {

/// What a rule set states about one group of its tree. A group is listed before those it contains.
struct ContainerDeskriptor {
    std::string pfadName{};
    /// How often the group may repeat. With 0 it adds no index to its fields.
    std::int32_t maxIndex = 0;
    /// The names or paths of the group's index fields, separated by bare commas.
    std::string indexFeldNamen{};
    /// These two count only for a top-level group; the field is given by its path.
    std::optional<std::int32_t> maxUsb{};
    std::string usbIndexFeldName{};
    Annotationen annotationen{};
};

} // namespace ombrelrules_45_0
