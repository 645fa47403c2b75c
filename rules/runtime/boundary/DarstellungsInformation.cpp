/*
 * Keeps display settings in a map ordered by key and field, where reading a missing setting gives
 * a placeholder text instead of an error.
 */
#include "rules/runtime/boundary/DarstellungsInformation.h"

#include "rules/runtime/text/Strings.h"

#include <stdexcept>

namespace ombrelrules_45_0 {

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view feld, std::string_view wert) {
    if (schluessel.empty())
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    m_werte[{std::string(schluessel), std::string(feld)}] = wert;
}

const std::string& DarstellungsInformation::getWert(std::string_view schluessel, std::string_view feld) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string ohneWert(nullText);
    // The match is exact: a setting stored with an empty field is not found under a named one.
    const auto gefunden = m_werte.find({std::string(schluessel), std::string(feld)});
    return gefunden == m_werte.end() ? ohneWert : gefunden->second;
}

bool DarstellungsInformation::hatWert(std::string_view schluessel, std::string_view feld) const {
    return m_werte.contains({std::string(schluessel), std::string(feld)});
}

} // namespace ombrelrules_45_0
