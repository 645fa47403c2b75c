/*
 * Reads a version by moving a position through the text from one run of digits to the next, and
 * writes it in a form that `parse` can read again.
 */
#include "util/number/Version.h"

#include "util/number/Conversions.h"
#include "util/text/Utf8.h"

#include <algorithm>
#include <ostream>

namespace vexo::util {

bool Version::parse(std::string_view text) {
    *this = {};
    const char* position = text.data();
    const char* const end = position + text.size();
    for (std::int16_t& part : m_parts) {
        // With no digit left the search yields `end` and the conversion fails, leaving this part
        // and the later ones at 0. Signs are skipped like other separators, so "-5" reads as 5.
        const auto [stop, error] = std::from_chars(std::find_if(position, end, utf8str::isDigit), end, part);
        if (error != std::errc())
            return false;
        position = stop;
    }
    m_valid = true;
    return true;
}

std::string Version::toString() const {
    if (*this == Version())
        return {};
    std::string text;
    for (const std::int16_t part : m_parts)
        text.append(text.empty() ? "" : ", ").append(util::toString(part));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Version& version) {
    return stream << version.toString();
}

Version createFileVersion() {
    return Version(fileVersionText);
}

Version createProductVersion() {
    return Version(productVersionText);
}

} // namespace vexo::util
