#pragma once

#include "vexoorx2/payload/ORXDaten.h"

namespace vexo::orx2 {

/// Renumbers the occurrences of each group that has an index field, by that field's value: an enumeration in the order
/// of its values, a number or a text ascending. Equal values keep their order, and values without a rank come last.
/// An occurrence without a value first gets the field's substitute, and a field that asks for it gets its sub-area.
///
/// Throws boost::bad_lexical_cast when numbers to be compared are none, and std::out_of_range when a value has fewer
/// indices than its meta data imply.
void sortiereFuerDruck(ORXDaten& block, const rules::IMetaDatenartVZApp& meta);

/// The index field at `path` in the occurrence that the first `depth` of the indices name.
ORXIdentifier indexFieldOf(const std::string& path, rules::Indices indices, std::size_t depth);

} // namespace vexo::orx2
