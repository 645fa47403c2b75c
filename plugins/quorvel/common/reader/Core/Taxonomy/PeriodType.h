#pragma once

namespace tarmeko_7_43 {

/// The kind of period that a context has or a concept asks for. No concept asks for `forever`.
enum class PeriodType { instant, duration, forever, undefined };

} // namespace tarmeko_7_43
