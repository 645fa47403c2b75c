/*
 * Measures and shortens paths by their slashes.
 */
#include "rules/runtime/text/Paths.h"

#include <algorithm>

namespace ombrelrules_45_0 {

std::int32_t countSlashes(std::string_view path) {
    return static_cast<std::int32_t>(std::ranges::count(path, '/'));
}

std::int32_t getPathDepth(std::string_view path) {
    return countSlashes(path) - 1;
}

// The search starts behind the leading slash: "/a/b/c" with level 1 finds the slashes at 2 and 4
// and gives "/a/b".
std::string getPathPrefix(std::string_view path, std::size_t level) {
    std::size_t end = path.find('/', 1);
    for (; level > 0 && end != std::string_view::npos; --level)
        end = path.find('/', end + 1);
    return std::string(path.substr(0, end));
}

} // namespace ombrelrules_45_0
