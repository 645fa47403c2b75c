/*
 * Wraps the keyed, untyped property access of fields and data kinds in typed functions, so that
 * the key and the stored type are matched in one place. The casts need the exact type and do not
 * convert.
 */
#include "rules/runtime/transfer/Feldeigenschaften.h"

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/text/Utf8.h"

#include <stdexcept>

namespace ombrelrules_45_0 {

const IMetaFeld* getMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart) {
    return boost::any_cast<const IMetaFeld*>(datenart.getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {name}));
}

const IMetaFeld& requireMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart) {
    const IMetaFeld* const feld = getMetaFeld(name, datenart);
    if (!feld)
        throw std::runtime_error("Feld " + name + " unbekannt.");
    return *feld;
}

// Returns a reference into the stored property, not a copy, so it must not outlive the field.
const std::string& getText(const IMetaFeld& feld, std::string_view key) {
    return boost::any_cast<const std::string&>(feld.getWert(key));
}

const std::string& getFeldtyp(const IMetaFeld& feld) {
    return getText(feld, IMetaFeld::KEY_Feldtyp);
}

char getDezimalTrenner(const IMetaFeld& feld) {
    return boost::any_cast<char>(feld.getWert(IMetaFeld::KEY_DezimalTrenner));
}

std::size_t getStellen(const IMetaFeld& feld, std::string_view key) {
    return static_cast<std::size_t>(boost::any_cast<std::int32_t>(feld.getWert(key)));
}

std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& feld) {
    const auto maxLaenge = boost::any_cast<std::int32_t>(feld.getWert(IMetaFeld::KEY_MaxLaenge));
    // The unlimited marker has to be tested before the cast to an unsigned length. Characters are
    // counted, not bytes: "Müller" cut to 3 is "Mül", which takes four bytes.
    return maxLaenge == unbegrenzt ? wert : utf8Substring(wert, 0, static_cast<std::size_t>(maxLaenge));
}

} // namespace ombrelrules_45_0
