#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Path expressions, a small subset of XPath: "a/b", "a[2]" for the second a among its siblings, "a/@name" for an
// attribute and "//" for any number of steps. Names are local names. A leading slash makes no difference.

namespace vexo::util::xml {

struct Step {
    enum class Kind { element, attribute, anyDepth };
    static constexpr std::int64_t anyIndex = -1;

    std::string name;
    std::int64_t index = anyIndex; ///< Counted from 1.
    Kind kind = Kind::element;

    bool operator==(const Step&) const = default;
};

using XmlPath = std::vector<Step>;
using XmlPathView = std::span<const Step>;

enum class PathMatch {
    none,
    prefix, ///< The path leads on into a node that the pattern matches.
    full,
};

/// Both throw boost::bad_lexical_cast for a position that is not a number.
XmlPath parsePath(std::string_view text);
Step parseStep(std::string_view token);

/// Cuts the token from `position` to the next slash and moves behind that. False, with npos as position, at the end.
bool nextPathToken(std::string_view text, std::size_t& position, std::string_view& token);

/// Matches the pattern from `patternIndex` on against the path from `pathIndex` on, in time proportional to the
/// product of their lengths at most. A position restricts only when both steps have one.
PathMatch matchPath(XmlPathView pattern, XmlPathView path, std::size_t patternIndex = 0, std::size_t pathIndex = 0);

inline bool isFullMatch(XmlPathView pattern, XmlPathView path) {
    return matchPath(pattern, path) == PathMatch::full;
}

/// The better of the two.
constexpr PathMatch combineMatch(PathMatch a, PathMatch b) {
    return a < b ? b : a;
}

XmlPath concatPaths(XmlPathView a, XmlPathView b);

/// The text form, with a leading slash: "/a[2]//@x".
std::string pathToString(XmlPathView path);

} // namespace vexo::util::xml
