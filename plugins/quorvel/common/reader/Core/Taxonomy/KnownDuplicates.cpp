/*
 * Tells whether an element definition is on a fixed list of repeated declarations in the Formula
 * and Table Linkbase schemas. isKnownDuplicate compares the name, the schema and the position in
 * the source with that list, so a declaration of the same name in another place does not match.
 */
#include "reader/Core/Taxonomy/KnownDuplicates.h"

#include "reader/Core/Taxonomy/ElementDefinition.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>

namespace tarmeko_7_43 {

namespace {

// Both parts must match exactly; a copy of the schema read under another system identifier matches
// nothing.
struct Schema {
    std::u16string_view targetNamespace;
    std::u16string_view uri;
};

struct Position {
    std::uint64_t line;
    std::uint64_t column;

    bool operator==(const Position&) const = default;
};

struct KnownDuplicate {
    Schema schema;
    std::u16string_view name;
    Position first;
    Position second;
};

constexpr Schema formula{ns::formula, u"http://www.xbrl.org/2008/formula.xsd"};
constexpr Schema table{ns::table, u"http://www.xbrl.org/2014/table.xsd"};

constexpr KnownDuplicate knownDuplicates[] = {
    {formula, u"qname", {26, 43}, {78, 49}},
    {formula, u"qnameExpression", {27, 67}, {79, 73}},
    {formula, u"omit", {227, 48}, {251, 34}},
    {table, u"relationshipSource", {252, 110}, {298, 110}},
    {table, u"relationshipSourceExpression", {253, 134}, {299, 134}},
    {table, u"linkrole", {256, 73}, {302, 73}},
    {table, u"linkroleExpression", {257, 88}, {303, 88}},
    {table, u"formulaAxis", {264, 103}, {307, 105}},
    {table, u"formulaAxisExpression", {265, 91}, {308, 91}},
    {table, u"generations", {268, 80}, {311, 80}},
    {table, u"generationsExpression", {269, 91}, {312, 91}},
};

} // namespace

bool isKnownDuplicate(const ElementDefinition& definition) {
    const VytNodeUserData& origin = getNodeUserData(*definition.getElement());
    const Position position{origin.getLineNumber(), origin.getColumnNumber()};
    return std::ranges::any_of(knownDuplicates, [&](const KnownDuplicate& known) {
        // Either place of a pair matches, so both declarations are recognised: the formula entry
        // qname matches at 26:43 and at 78:49, but not at 26:49.
        return definition.getQName().is(known.schema.targetNamespace, known.name) &&
               origin.getSystemId() == known.schema.uri && (position == known.first || position == known.second);
    });
}

} // namespace tarmeko_7_43
