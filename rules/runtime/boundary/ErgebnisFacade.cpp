/*
 * Turns each reported result into a Meldung and appends it to one list, from which the count by
 * category is computed on demand. The three add operations differ only in the Meldungsart that
 * they store. The identifier sets are left unnamed and dropped, so an entry knows its own field
 * but not the other fields involved.
 */
#include "rules/runtime/boundary/ErgebnisFacade.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

// The caller lends the identifier for the duration of the call only, so the entry gets one of its
// own.
RtInternalIdentifier intern(const IIdentifier& feld) {
    return {feld.getName(), feld.getIndizes(), feld.getUsb()};
}

} // namespace

void ErgebnisFacade::addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                             const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge&,
                             const IdentifierMenge&, const IdentifierMenge&) {
    m_meldungen.push_back({id, Meldungsart::Info, regel, text, intern(feld), kategorie});
}

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge&,
                                const IdentifierMenge&, const IdentifierMenge&) {
    m_meldungen.push_back({id, Meldungsart::Hinweis, regel, text, intern(feld), kategorie});
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                               const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge&,
                               const IdentifierMenge&, const IdentifierMenge&) {
    m_meldungen.push_back({id, Meldungsart::Fehler, regel, text, intern(feld), kategorie});
}

std::int32_t ErgebnisFacade::getAnzahl(Fehlerkategorie kategorie) const {
    // Walks the whole list and compares the category alone: one Fehler and two Infos of
    // WERT_FEHLER give 3.
    return static_cast<std::int32_t>(std::ranges::count(m_meldungen, kategorie, &Meldung::kategorie));
}

} // namespace ombrelrules_45_0
