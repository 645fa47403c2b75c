#pragma once

#include <string>
#include <string_view>

// Reversible codings of a text's bytes.

namespace vexo::util {

/// Writes control bytes, non-ASCII bytes, the blank and $&+,/:;=?@#% as "%" and two upper-case hexadecimal digits.
std::string percentEncode(std::string_view text);

/// Turns each "%" and the two characters behind it into one byte. Throws std::invalid_argument when they do not begin
/// with a hexadecimal number.
std::string percentDecode(std::string_view text);

/// Makes a text unreadable at a glance, and twice as long. This is not encryption.
std::string scrambleText(std::string_view text);

/// The inverse of `scrambleText`. A text of odd length gives the empty text.
std::string unscrambleText(std::string_view scrambled);

} // namespace vexo::util
