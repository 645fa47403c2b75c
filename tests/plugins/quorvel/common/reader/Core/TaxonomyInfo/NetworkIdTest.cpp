/*
 * Checks how network ids match, negate, print and sort. Two helpers build ids that differ only in
 * the link role, plain or negated, so that a case can turn on the role alone.
 */
#include "reader/Core/TaxonomyInfo/NetworkId.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43 {
namespace {

NetworkId withRole(std::u16string_view role) {
    return {u"ns", u"link", role, u"ns", u"arc", u"arcrole"};
}

NetworkId withoutRole(std::u16string_view role) {
    NetworkId id = withRole(role);
    id.negateLinkRole();
    return id;
}

TEST(NetworkId, MatchesWildcardsAndNegationsEitherWayRound) {
    // An empty id matches as a wildcard. Not-R matches S and an empty role but not R, and two
    // negated roles match only if they are the same.
    const std::tuple<NetworkId, NetworkId, bool> cases[] = {
        {withRole(u"R"), withRole(u"R"), true},       {withRole(u"R"), withRole(u"S"), false},
        {withRole(u"R"), NetworkId(), true},          {withoutRole(u"R"), withRole(u"S"), true},
        {withoutRole(u"R"), withRole(u"R"), false},   {withoutRole(u"R"), withRole(u""), true},
        {withoutRole(u"R"), withoutRole(u"R"), true}, {withoutRole(u"R"), withoutRole(u"S"), false}};
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(a.matches(b), expected);
        EXPECT_EQ(b.matches(a), expected);
    }
}

TEST(NetworkId, ANegatedRoleIsNeverEmpty) {
    // Negating an empty role changes nothing, and a negated role survives being set to empty.
    EXPECT_EQ(withoutRole(u""), withRole(u""));
    NetworkId id = withoutRole(u"R");
    id.setLinkRole(u"");
    EXPECT_EQ(id.toString(), u"ns, link, ~R, ns, arc, arcrole");
    EXPECT_EQ(NetworkId().toString(), u", , , , , ");
}

TEST(NetworkId, OrdersByLinkNameThenRoleLowByteFirst) {
    // The later criteria point the other way: link name a wins although both namespace and role
    // are z. U+0100 precedes A because its low byte is 0.
    EXPECT_TRUE(NetworkId(u"z", u"a", u"z") < NetworkId(u"a", u"b", u"a"));
    EXPECT_TRUE(NetworkId(u"z", u"a", u"a") < NetworkId(u"a", u"a", u"ab"));
    EXPECT_TRUE(withoutRole(u"Z") < withRole(u"A"));
    EXPECT_TRUE(withRole(u"\u0100") < withRole(u"A"));
    EXPECT_FALSE(withRole(u"A") < withRole(u"A"));
}

} // namespace
} // namespace tarmeko_7_43
