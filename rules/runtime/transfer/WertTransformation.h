#pragma once

#include "rules/runtime/transfer/Konvertierung.h"

namespace ombrelrules_45_0 {

class IMetaFeld;

/// Carries a value from one field to another, in the way that belongs to the type of the source.
/// Whether the target accepts the result is for the caller to check.
///
/// Throws std::runtime_error for a source type that has no transformation, a kind that it does not allow and a number
/// that is too long; another std::exception when a field lacks a property or a part of a date that is needed.
std::string transformiereWert(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel);

} // namespace ombrelrules_45_0
