#pragma once

#include <string_view>

namespace tarmeko_7_43 {

/// The order of `a.compare(b)`, which goes through wide texts unit by unit. This is several times as fast for those
/// that begin alike, as texts that are made of namespaces do.
int compareLongTexts(std::u16string_view a, std::u16string_view b);

} // namespace tarmeko_7_43
