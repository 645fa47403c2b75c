#pragma once

#include "rules/runtime/meta/IDatentransfer.h"

namespace ombrelrules_45_0 {

/// The runtime's answers to the transfer keys, for MetaDatenartVZApp::setDatentransfer(). Lives as long as the process.
///
/// - "PflichtFelder" (IdentifierMenge): std::vector<RtExternalIdentifier>; empty on any failure.
/// - "EinfuelldatenAusVorjahr" (IDaten*, IdentifierWerte* that is not read, IDefdatenSteuernummer*, IdentifierWerte*
///   for what is rejected): std::vector<Zuordnungen>.
/// - "DatenuebernahmeInnerhalbVonVZ": the same without the second parameter.
/// - "ZuordnungBenoetigteZielFelder" (IDaten*, IErgebnis*, optional const ILogger*): IdentifierMenge, or empty.
/// - "ZuordnungEinfuelldaten" (IdentifierWerte of the source, and of the target): std::vector<Zuordnungen>.
///
/// The types have to match exactly; but for the first key, other parameters throw std::runtime_error.
const IDatentransfer& standardDatentransfer();

} // namespace ombrelrules_45_0
