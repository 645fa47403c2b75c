/*
 * Keeps results in memory so that they can be read back as a list after a check. The add
 * operations fill the list, while getMeldungen and getAnzahl read it and change nothing.
 */
#pragma once

#include "rules/runtime/boundary/IErgebnis.h"
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <vector>

namespace ombrelrules_45_0 {

/// Collects results, for the checks that the runtime runs on its own behalf.
class ErgebnisFacade final : public IErgebnis {
public:
    // The member order matters: the add operations fill this by position, and id, regel and
    // fehlerText are all strings, so swapping two of them would still compile and mix up the
    // texts.
    struct Meldung {
        std::string id;
        Meldungsart meldungsart;
        std::string regel;
        std::string fehlerText;
        RtInternalIdentifier feld;
        Fehlerkategorie kategorie;
    };

    void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                 Fehlerkategorie kategorie, const IdentifierMenge&, const IdentifierMenge&,
                 const IdentifierMenge&) override;
    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                    Fehlerkategorie kategorie, const IdentifierMenge&, const IdentifierMenge&,
                    const IdentifierMenge&) override;
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                   Fehlerkategorie kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override;

    /// Counts hints and infos too.
    std::int32_t getAnzahl(Fehlerkategorie kategorie) const override;

    /// In the order of their arrival.
    const std::vector<Meldung>& getMeldungen() const { return m_meldungen; }

private:
    // Grows with each add and is not cleared. Growth may reallocate it, so a reference to an entry
    // must not be held across a further add.
    std::vector<Meldung> m_meldungen;
};

} // namespace ombrelrules_45_0
