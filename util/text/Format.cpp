/*
 * Formats in printf style through `vsnprintf`, either into a string of limited length or into a
 * buffer of the caller.
 */
#include "util/text/Format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace vexo::util {

std::string formatBounded(std::size_t maxLength, const char* format, ...) {
    if (!format)
        return {};
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which is why the list is started
    // again for the writing pass.
    const int fullLength = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (fullLength <= 0)
        return {};

    std::string text(std::min(static_cast<std::size_t>(fullLength), maxLength), '\0');
    va_start(arguments, format);
    // The extra byte is the string's own terminating zero, which `vsnprintf` overwrites with
    // another zero.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int formatToBuffer(std::span<char> buffer, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // The length excludes the terminating zero and so must be smaller than the buffer: 8 bytes
    // hold at most 7 characters.
    return length >= 0 && std::cmp_less(length, buffer.size()) ? length : -1;
}

} // namespace vexo::util
