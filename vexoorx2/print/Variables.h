#pragma once

#include "vexo/print2/SimplyTypedMap.h"

// The print variables that one class of the plug-in writes and another reads.
namespace vexo::print2 {

namespace variable {
inline constexpr std::string_view pluginName = "vexo.print.PluginName";
inline constexpr std::string_view pluginVersion = "vexo.print.PluginVersion";
inline constexpr std::string_view betriebsmodus = "export.vexoprint.betriebsmodus";
inline constexpr std::string_view istSigniert = "export.steuerfall.istSigniert";
inline constexpr std::string_view dokumentTyp = "export.dokument.typ";
inline constexpr std::string_view veranlagungszeitraum = "export.meta.veranlagungszeitraum";
} // namespace variable

/// The values of `variable::betriebsmodus`.
namespace betriebsmodus {
inline constexpr std::string_view client = "client";
inline constexpr std::string_view server = "server";
inline constexpr std::string_view unbekannt = "unbekannt";
} // namespace betriebsmodus

/// How a variable holds a truth value.
constexpr std::string_view jaNein(bool value) {
    return value ? "ja" : "nein";
}

/// Whether a document of this `variable::dokumentTyp` has its description in sentences, and no sub-areas.
constexpr bool istKurzdokument(std::string_view typ) {
    return typ == "FZD" || typ == "FZDoMStB" || typ == "KEeU";
}

/// A string variable; empty when it is missing.
inline std::string textOf(const SimplyTypedMap& variables, std::string_view name) {
    return variables.getStringVariable(name).value_or("");
}

/// The same for a store that may be missing too.
inline std::string textOf(const SimplyTypedMap* variables, std::string_view name) {
    return variables ? textOf(*variables, name) : std::string();
}

} // namespace vexo::print2
