#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Replacing, removing, joining and filtering. Each operation passes over its text once.

namespace vexo::util {

/// Replacements are not searched again. An empty search text changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Also removes the occurrences that a removal brings about: "aabb" without "ab" is empty.
std::string removeAll(std::string_view text, std::string_view substring);

/// The text with the affix, which is added unless it is already there.
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

/// Every element followed by the separator, the last one too: "a;b;".
std::string join(const std::set<std::string>& elements, std::string_view separator);

/// "a", "a oder b", "a, b oder c"; "{ leer! }" for none.
std::string alternativesText(const std::vector<std::string>& alternatives);

} // namespace vexo::util

namespace vexo::util::utf8str {

std::string removeChar(std::string_view text, char32_t character);
std::string removeCharsOf(std::string_view text, std::string_view set);
std::string& removeCharsOfInPlace(std::string& text, std::string_view set);

/// Keeps 0-9.
std::string keepDigits(std::string_view text);
/// Keeps 0-9, A-Z and a-z.
std::string keepLettersAndDigits(std::string_view text);
/// Keeps 0-9, A-Z, a-z, the umlauts and ß.
std::string keepGermanLettersAndDigits(std::string_view text);

} // namespace vexo::util::utf8str
