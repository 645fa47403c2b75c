#pragma once

#include "rules/runtime/boundary/IIdentifier.h"
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <map>
#include <set>

namespace ombrelrules_45_0 {

class IMetaDatenartVZApp;

/// Field values as a caller passes them, who owns the identifiers.
using IdentifierWerte = std::map<const IIdentifier*, std::string>;
/// Field values under the names that the caller gave them.
using FeldWertMap = std::map<RtInternalIdentifier, std::string>;

/// Of equal identifiers one is kept.
FeldWertMap konvertiereFeldWerte(const IdentifierWerte& werte);

/// Throws std::runtime_error at the first value that is blank, belongs to no field of the data kind, has the wrong
/// number of indices or does not fit its field.
void addFeldWerte(const FeldWertMap& werte, const IMetaDatenartVZApp& datenart);

/// Empty when the instance is absent.
std::string_view findeWert(const FeldWertMap& werte, const IIdentifier& feld);

/// The largest of the indices, and at least 1.
std::int32_t maxIndex(const Indices& indices);

/// The first, and the largest, index of each instance whose value is neither empty nor "null".
std::set<std::int32_t> getBelegteErsteIndizes(const FeldWertMap& werte);
std::set<std::int32_t> getMaxIndizes(const FeldWertMap& werte);

} // namespace ombrelrules_45_0
