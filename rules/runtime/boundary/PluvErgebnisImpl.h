/*
 * Wraps another IErgebnis to keep one kind of result away from it. The wrapper stores no results
 * of its own: the add operations filter and forward, and the counts come straight from the target.
 */
#pragma once

#include "rules/runtime/boundary/IErgebnis.h"

namespace ombrelrules_45_0 {

/// Forwards every result but the one that marks a test identification number.
class PluvErgebnisImpl final : public IErgebnis {
public:
    // Explicit, so that an IErgebnis is not wrapped by an implicit conversion.
    explicit PluvErgebnisImpl(IErgebnis& ziel) : m_ziel(ziel) {}

    void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                 Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                 const IdentifierMenge& unbestimmte) override;
    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                    Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                    const IdentifierMenge& unbestimmte) override;
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                   Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                   const IdentifierMenge& unbestimmte) override;

    // Includes what the target received by other ways, not just what was forwarded here.
    std::int32_t getAnzahl(Fehlerkategorie kategorie) const override { return m_ziel.getAnzahl(kategorie); }

private:
    // Borrowed, so the target must outlive the wrapper.
    IErgebnis& m_ziel;
};

} // namespace ombrelrules_45_0
