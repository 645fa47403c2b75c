#pragma once

#include <string_view>

// The names and versions under which the host knows this plug-in.
namespace vexo::tarmeko {

inline constexpr std::string_view pluginName = "Bilanz_6.6";
inline constexpr std::string_view pluginId = "quorvel_6_6";

inline constexpr std::string_view productVersion = "37, 2, 4, 0";
inline constexpr std::string_view fileVersion = "2022, 37, 2, 4";
inline constexpr std::string_view frameworkVersion = "36.0.0.0";

inline constexpr std::string_view printTemplateName = "Bilanz_6_6.xml";
inline constexpr std::string_view printTemplateLabel = "KeineGenerierungAusQZ";

} // namespace vexo::tarmeko
