/*
 * Builds the text of a formal finding and hands it to the result. The text passes from describe to
 * report with the field still open, as only report learns which field is meant.
 */
#include "rules/runtime/engine/FormalErrorReporter.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {

FormalError FormalErrorReporter::describe(std::string_view key, FormalerFehlerId id,
                                          std::initializer_list<Platzhalter> platzhalter) const {
    return {key, ersetzePlatzhalter(lookupFormalenFehlertext(id, m_pluvTexte), platzhalter)};
}

void FormalErrorReporter::report(const IIdentifier& feld, const FormalError& error, Fehlerkategorie kategorie) const {
    if (!m_enabled)
        return;
    const std::string key(error.key);
    const std::string path = m_daten.getFeldpfad(feld);
    if (error.logged && m_logger.isInfoEnabled())
        m_logger.info("Feld <" + path + "> hat formalen Fehler " + key + ": " + error.text);
    // The field itself is passed as the only one involved. The log line above keeps the field
    // placeholder, which is replaced just for the result.
    m_ergebnis.addFehler(std::string(formalePruefungRegel), key, feld, replaceAll(error.text, "<fieldName>", path),
                         kategorie, {&feld}, {}, {});
}

} // namespace ombrelrules_45_0
