#pragma once

#include "rules/runtime/meta/IMetaDatenartVZApp.h"
#include "rules/runtime/meta/IMetaFeld.h"

namespace ombrelrules_45_0 {

// What a transfer asks of the keyed views. A property that is not there throws boost::bad_any_cast.

/// By path or unique name; null when the data kind does not know the field.
const IMetaFeld* getMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart);
/// The same, but throws std::runtime_error instead.
const IMetaFeld& requireMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart);

const std::string& getText(const IMetaFeld& feld, std::string_view key);
const std::string& getFeldtyp(const IMetaFeld& feld);
char getDezimalTrenner(const IMetaFeld& feld);
/// "Nachkommastellen" or "MaxNachkommastellen" of a number field.
std::size_t getStellen(const IMetaFeld& feld, std::string_view key);

/// As many characters of the value as the field can hold.
std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& feld);

} // namespace ombrelrules_45_0
