#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// "/a/b" of "/a/b/c"; the whole text when it has no slash.
constexpr std::string_view getElternpfad(std::string_view pfad) {
    return pfad.substr(0, pfad.rfind('/'));
}

/// "a" of "/a/b/c".
constexpr std::string_view getErstesPfadelement(std::string_view pfad) {
    pfad.remove_prefix(pfad.empty() ? 0 : 1);
    return pfad.substr(0, pfad.find('/'));
}

/// "c" of "/a/b/c"; the whole text when it has no slash.
constexpr std::string_view getLetztesPfadelement(std::string_view pfad) {
    return pfad.substr(pfad.rfind('/') + 1);
}

} // namespace ombrelrules_45_0
