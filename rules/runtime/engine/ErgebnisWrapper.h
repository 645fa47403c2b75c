/*
 * Copies each result into a record and passes it on to another sink. The three add methods differ
 * in the member pointer they give to toBoth, which calls it first on the record and then on the
 * sink. Counts are asked of the sink but entries of the record, so the two can differ if the sink
 * was in use before.
 */
#pragma once

#include "rules/runtime/boundary/ErgebnisFacade.h"

namespace ombrelrules_45_0 {

/// Keeps a record of every result on its way to another sink, which must outlive the wrapper.
class ErgebnisWrapper final : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& ergebnis) : m_ergebnis(ergebnis) {}

    void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                 Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                 const IdentifierMenge& unbestimmte) override {
        toBoth(&IErgebnis::addInfo, regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
    }
    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                    Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                    const IdentifierMenge& unbestimmte) override {
        toBoth(&IErgebnis::addHinweis, regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                   Fehlerkategorie kategorie, const IdentifierMenge& beteiligte, const IdentifierMenge& weitere,
                   const IdentifierMenge& unbestimmte) override {
        toBoth(&IErgebnis::addFehler, regel, id, feld, text, kategorie, beteiligte, weitere, unbestimmte);
    }

    /// The other sink's count.
    std::int32_t getAnzahl(Fehlerkategorie kategorie) const override { return m_ergebnis.getAnzahl(kategorie); }

    /// In the order of their arrival.
    const std::vector<ErgebnisFacade::Meldung>& getEintraege() const { return m_eintraege.getMeldungen(); }

private:
    // The pointer names a method of IErgebnis, so virtual dispatch finds the right implementation
    // in both objects. The arguments stay const references and are not forwarded, because the
    // first call must leave them intact for the second.
    void toBoth(auto add, const auto&... result) {
        (m_eintraege.*add)(result...);
        (m_ergebnis.*add)(result...);
    }

    IErgebnis& m_ergebnis;
    ErgebnisFacade m_eintraege;
};

} // namespace ombrelrules_45_0
