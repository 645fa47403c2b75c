#pragma once

#include <cstddef>
#include <span>
#include <string>

// printf-style formatting that cannot overrun.

namespace vexo::util {

/// The formatted text, cut to `maxLength` bytes. Empty when the format is null or formatting fails.
[[gnu::format(printf, 2, 3)]] std::string formatBounded(std::size_t maxLength, const char* format, ...);

/// Writes the formatted text and a terminating zero, and returns the text's length. Returns -1 when formatting fails
/// or the buffer is too small; nothing is written beyond it.
[[gnu::format(printf, 2, 3)]] int formatToBuffer(std::span<char> buffer, const char* format, ...);

} // namespace vexo::util
