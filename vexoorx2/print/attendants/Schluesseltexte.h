#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts behind coded keys. A key without one gives "Schlüssel unbekannt".
namespace vexo::print2 {

/// A profession or a legal form.
std::string_view getBerufText(std::int32_t schluessel);

/// The key has two digits. Both the keys and their wording have changed over the years.
std::string_view getReligionText(std::string_view schluessel, std::int32_t jahr);

/// The key of a religious community whose name stands in a field of its own.
inline constexpr std::string_view freieReligion = "10";

/// That field; null for a religion field that has none.
std::optional<std::string> getFreieReligionFeld(std::string_view religionFeld);

} // namespace vexo::print2
