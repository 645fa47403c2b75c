/*
 * Passes each result on to the target unchanged, through the operation of the same kind, unless
 * its id is testIDNummer. A dropped result does not reach the target at all, so it cannot show up
 * in the target's counts either.
 */
#include "rules/runtime/boundary/PluvErgebnisImpl.h"

#include "rules/runtime/boundary/ErrorKeys.h"

namespace ombrelrules_45_0 {

void PluvErgebnisImpl::addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                               const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                               const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) {
    // Only the id decides, whatever the rule or the category.
    if (id != errorKey::testIDNummer)
        m_ziel.addInfo(regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
}

void PluvErgebnisImpl::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                  const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                                  const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) {
    if (id != errorKey::testIDNummer)
        m_ziel.addHinweis(regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
}

void PluvErgebnisImpl::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                 const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                                 const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) {
    // The filter covers errors as well: a result with this id is dropped even when it is reported
    // as a Fehler. The three operations have to keep the same condition, or the id would get
    // through by one of them.
    if (id != errorKey::testIDNummer)
        m_ziel.addFehler(regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
}

} // namespace ombrelrules_45_0
