#pragma once

#include "reader/Core/Instance/FactCoordinates.h"
#include "reader/Core/Text/StringConverter.h"

#include <optional>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

class Concept;
class FieldNameResolver;
class Hypercube;
class Taxonomy;

/// What a table field takes from a fact.
enum class TableValue {
    conceptName,         ///< "{namespace}name", also of a nil fact.
    conceptNameIfFilled, ///< The same, unless the fact is nil.
    markerIfFilled,      ///< "1", unless the fact is nil.
    factValue,           ///< The value, unless the fact is nil.
};

/// The cells of one hypercube whose facts fill a table field.
struct HandlerTarget {
    const Hypercube* hypercube;
    const Concept* primaryItem = nullptr; ///< Null stands for all of the hypercube's.
    FactCoordinates typedAxes = {};       ///< A fact's values on these axes decide its row.
    FactCoordinates members = {};         ///< A fact must agree with these.
};

/// A field that is filled from the facts of a table.
///
/// Its name lists domain members, then a hypercube or a primary item, all separated by '_', and ends in a suffix that
/// says what it takes from a fact. A member with ".subPos" stands for its children:
///
///     gaap:comBal_cube.equityAccounts.valueReported
///     gaap:table.kke.allKindsOfEquityAccounts.limitedPartners.subPos_taxBal_sumYearEnd.valueOf
struct ORXFieldHandler {
    TableValue value;
    std::vector<HandlerTarget> targets;
};

/// Nothing unless the name has that form and all its pieces are in the taxonomy. Throws `std::runtime_error` if it
/// names a member twice, if a member fits two dimensions, or if no hypercube has all the members.
std::optional<ORXFieldHandler> parseTableField(const VytString& name, const FieldNameResolver& names);

/// The hypercube of this name in the first role that has one, or null.
const Hypercube* findHypercube(const QualifiedName& name, const Taxonomy& taxonomy);

} // namespace tarmeko_7_43
