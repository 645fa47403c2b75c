/*
 * Checks the small path language used to select XML nodes: parsing, printing in a uniform form,
 * and matching a pattern against the path of a node. A double slash stands for any depth, which
 * makes matching a search rather than a step-by-step comparison.
 */
#include "util/xml/XmlPath.h"

#include <gmock/gmock.h>

namespace vexo::util::xml {
namespace {

TEST(XmlPath, ParsesIntoStepsAndPrintsThemAgain) {
    // Printing adds the leading slash and drops a trailing one and text behind an index. An index
    // must be a number on an element, but brackets after an attribute name are kept as text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},       {"/", ""},       {"a/", "/a"},       {"/a[1]/b", "/a[1]/b"},
        {"//a", "//a"}, {"a[2", "/a[2"}, {"a[2]z", "/a[2]"}, {"a[2]//@x[y]", "/a[2]//@x[y]"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(pathToString(parsePath(text)), printed);
    EXPECT_THROW(parsePath("a[x]"), std::bad_cast);
}

TEST(XmlPath, TellsFullMatchesFromPrefixes) {
    using enum PathMatch;
    // The pattern comes first. A step without an index accepts any position, and prefix means that
    // the path goes on below a match.
    const std::tuple<const char*, const char*, PathMatch> cases[] = {
        {"a/b", "a[1]/b[3]", full}, {"a[2]/b", "a[1]/b[1]", none}, {"a", "a/b", prefix},     {"a/b", "a", none},
        {"//c", "c", full},         {"//c", "a/b/c", full},        {"//c", "a/c/d", prefix}, {"//c", "c/c", full},
        {"a//", "a", none},         {"a//", "a/b", full},          {"a/@x", "a/@x", full},   {"a/@x", "a/x", none},
        {"a/b/c", "a//c", full},    {"a//b//d", "a/b/c", none},
    };
    for (const auto& [pattern, path, expected] : cases)
        EXPECT_EQ(matchPath(parsePath(pattern), parsePath(path)), expected) << pattern << " against " << path;
}

TEST(XmlPath, CopesWithManyAnyDepthSteps) {
    // Fifty any-depth steps can be spread over 200 levels in a vast number of ways, and the
    // variant ending in b fails for each. Plain backtracking would practically never finish.
    std::string pattern;
    for (int i = 0; i < 50; ++i)
        pattern += "//a";
    // The parentheses matter: they ask for 200 copies of the step a.
    const XmlPath path(200, {"a"});
    EXPECT_TRUE(isFullMatch(parsePath(pattern), path));
    EXPECT_EQ(matchPath(parsePath(pattern + "/b"), path), PathMatch::none);
}

} // namespace
} // namespace vexo::util::xml
