#pragma once

#include "reader/Core/Extraction/FieldWriter.h"

#include <span>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class Context;
class FieldTables;

/// The value that one fact gives to a field. The texts are views into the tables, the fact or its concept.
struct CollectedValue {
    const Fact* fact;
    std::string_view field;
    std::u16string_view value;
    Row row = firstRow;
};

/// The values that the facts of these contexts give to the fields that are named after concepts, in document order.
///
/// - An item gives its value to its own field, or if it is nil, "1" to its ".NIL" field.
/// - The member of a single choice gives the end of its name, such as "legalStatus.GMBH", to the field of the choice.
///   That of a repeatable choice gives "1" to its own.
/// - A fact that stands in other tuples than the taxonomy provides for it gives nothing.
///
/// The outermost tuples of one concept are the rows, as far as they yield a value; a choice alone makes no row.
/// Of several facts for one field and row, the first counts.
std::vector<CollectedValue> collectFieldValues(std::span<const Context* const> contexts, const FieldTables& fields);

} // namespace tarmeko_7_43
