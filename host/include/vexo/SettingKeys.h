#pragma once

#include <string_view>

namespace vexo::settings {

/// The date that the rules take as today. Only a test case may set it.
inline constexpr std::string_view testDate = "test.datum";
/// Whether the reader and the rules write their debug and trace lines.
inline constexpr std::string_view debugLog = "log.debug";
/// How many errors a result document lists at most.
inline constexpr std::string_view maxErrors = "ergebnis.maxFehler";
/// How many hints a result document lists at most.
inline constexpr std::string_view maxHints = "ergebnis.maxHinweise";
/// A print template, or the path of one, to use in place of the built-in one.
inline constexpr std::string_view printTemplate = "druck.vorlage";

} // namespace vexo::settings
