/*
 * Parses element paths into steps and compares a pattern with the path of a document node.
 * Comparison runs step by step for as long as both sides are plain, and switches to a table of all
 * tails at the first any-depth step. The result tells a full match from a prefix, where the
 * pattern ends at an ancestor of the node.
 */
#include "util/xml/XmlPath.h"

#include "util/number/Conversions.h"
#include "util/text/Utf8.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <utility>

namespace vexo::util::xml {
namespace {

bool isAnyDepth(const Step& step) {
    return step.kind == Step::Kind::anyDepth;
}

bool agree(const Step& a, const Step& b) {
    // A missing position on either side fits every position, so "item" agrees with "item[2]", but
    // "item[1]" does not.
    const bool samePosition = a.index == Step::anyIndex || b.index == Step::anyIndex || a.index == b.index;
    return samePosition && a.kind == b.kind && a.name == b.name;
}

/// An any-depth step makes the search branch, so every pair of tails is matched once, from the shortest up: while
/// step i of the pattern is worked on, `row[j]` turns from the result of (i + 1, j) into that of (i, j).
PathMatch matchAllTails(XmlPathView pattern, XmlPathView path) {
    constexpr std::size_t usualDepth = 64;
    // The starting row stands for a used-up pattern: path steps left over make it a prefix, none
    // left make it full.
    boost::container::small_vector<PathMatch, usualDepth> row(path.size() + 1, PathMatch::prefix);
    row.back() = PathMatch::full;

    for (std::size_t i = pattern.size(); i-- > 0;) {
        // With the path used up and pattern steps left there is no match. The old value is the
        // diagonal neighbour for the first round below.
        PathMatch bothAdvanced = std::exchange(row.back(), PathMatch::none);
        for (std::size_t j = path.size(); j-- > 0;) {
            // Saved before being overwritten, as the next column needs it as its diagonal. For
            // "//b" against "/a/b", the row prefix, prefix, full becomes none, full, none after
            // the step b.
            const PathMatch patternAdvanced = row[j];
            // An any-depth step may cover this one step, nothing at all, or this step and more;
            // the three neighbours stand for these cases.
            if (isAnyDepth(pattern[i]) || isAnyDepth(path[j]))
                row[j] = combineMatch(bothAdvanced, combineMatch(patternAdvanced, row[j + 1]));
            else
                row[j] = agree(pattern[i], path[j]) ? bothAdvanced : PathMatch::none;
            bothAdvanced = patternAdvanced;
        }
    }
    return row.front();
}

} // namespace

XmlPath parsePath(std::string_view text) {
    XmlPath path;
    // One leading slash is optional, so "/a" equals "a". In "//b" the second slash leaves an empty
    // token, which becomes the any-depth step.
    std::size_t position = text.starts_with('/') ? 1 : 0;
    for (std::string_view token; nextPathToken(text, position, token);)
        path.push_back(token.empty() ? Step{.kind = Step::Kind::anyDepth} : parseStep(token));
    return path;
}

Step parseStep(std::string_view token) {
    if (token.starts_with('@'))
        return {.name = std::string(token.substr(1)), .kind = Step::Kind::attribute};
    const std::size_t open = token.find('[');
    const std::size_t close = token.find(']', open);
    // Without a "[" the search for "]" starts at npos and fails too, so the whole token is the
    // name. "item[2]" gives the name item and index 2.
    if (close == npos)
        return {.name = std::string(token)};
    const std::int32_t index = parseInt(token.substr(open + 1, close - open - 1));
    return {.name = std::string(token.substr(0, open)), .index = index};
}

bool nextPathToken(std::string_view text, std::size_t& position, std::string_view& token) {
    // A trailing slash leaves the position at the end of the text, so "a/" yields one token and no
    // any-depth step.
    if (position >= text.size()) {
        position = npos;
        return false;
    }
    const std::size_t slash = text.find('/', position);
    token = text.substr(position, slash - position);
    position = slash == npos ? npos : slash + 1;
    return true;
}

PathMatch matchPath(XmlPathView pattern, XmlPathView path, std::size_t patternIndex, std::size_t pathIndex) {
    // Handles the plain steps without a table; the tails start at the first any-depth step, since
    // everything before it has already agreed.
    for (; patternIndex < pattern.size() && pathIndex < path.size(); ++patternIndex, ++pathIndex) {
        if (isAnyDepth(pattern[patternIndex]) || isAnyDepth(path[pathIndex]))
            return matchAllTails(pattern.subspan(patternIndex), path.subspan(pathIndex));
        if (!agree(pattern[patternIndex], path[pathIndex]))
            return PathMatch::none;
    }
    // A pattern longer than the path selects something deeper. The pattern "a/b" is a prefix for
    // "a/b/c" and full for "a/b".
    if (patternIndex < pattern.size())
        return PathMatch::none;
    return pathIndex < path.size() ? PathMatch::prefix : PathMatch::full;
}

XmlPath concatPaths(XmlPathView a, XmlPathView b) {
    XmlPath path(a.begin(), a.end());
    path.insert(path.end(), b.begin(), b.end());
    return path;
}

std::string pathToString(XmlPathView path) {
    std::string text;
    for (const Step& step : path) {
        // An any-depth step has no name and adds just a slash, so "//b" comes out as "//b" again.
        text.append(step.kind == Step::Kind::attribute ? "/@" : "/").append(step.name);
        if (step.kind == Step::Kind::element && step.index != Step::anyIndex)
            text += '[' + toString(step.index) + ']';
    }
    return text;
}

} // namespace vexo::util::xml
