#pragma once

#include "rules/runtime/meta/MetaFeld.h"

// What a field does for a single value, outside any data set. IMetaFeld describes the parameters and answers.

namespace ombrelrules_45_0 {

/// "Validierung". A type that cannot be checked without definition data, and gets none, answers Pruefergebnis::WAHR.
boost::any validiereWert(const MetaFeld& feld, const MetaParameter& parameter);

/// "WertTransformation"
std::string transformiereWert(const MetaFeld& feld, const MetaParameter& parameter);

/// "MinLaenge" or "MaxLaenge", as `key` says.
boost::any ermittleLaenge(const MetaFeld& feld, std::string_view key, const MetaParameter& parameter);

std::string konvertiereWert(const MetaFeld& feld, const std::string& wert, const DarstellungsInformation* darstellung,
                            bool zurAnzeige, const IDefdatenSteuernummer* defdaten);

} // namespace ombrelrules_45_0
