#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

// A path names a field or a container; each of its levels begins with a slash: "/Kontext/hgb".

std::int32_t countSlashes(std::string_view path);

/// The number of levels above the last one.
std::int32_t getPathDepth(std::string_view path);

/// The levels 0 to `level`; the whole path when it has no more than these.
std::string getPathPrefix(std::string_view path, std::size_t level);

} // namespace ombrelrules_45_0
