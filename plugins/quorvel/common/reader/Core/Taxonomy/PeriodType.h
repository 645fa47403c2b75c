#pragma once

#include <string_view>

namespace tarmeko_7_43 {

/// The kind of period that a context has or a concept asks for. No concept asks for `forever`.
enum class PeriodType { instant, duration, forever, undefined };

/// As findings write it.
constexpr std::string_view toString(PeriodType type) {
    switch (type) {
    case PeriodType::instant: return "instant";
    case PeriodType::duration: return "duration";
    case PeriodType::forever: return "forever";
    case PeriodType::undefined: break;
    }
    return "undefined";
}

} // namespace tarmeko_7_43
