#pragma once

#include "reader/Core/Extraction/ORXFieldHandler.h"

#include <optional>
#include <string_view>

/// The table fields whose names do not spell out their cells.
namespace tarmeko_7_43 {

class TaxonomyInfo;

bool isCustomField(std::string_view name);

/// Nothing for any other field, and if the taxonomy lacks the field's hypercube.
std::optional<ORXFieldHandler> createCustomFieldHandler(std::string_view name, const Taxonomy& taxonomy,
                                                        const TaxonomyInfo& info);

} // namespace tarmeko_7_43
