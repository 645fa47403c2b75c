#pragma once

#include "rules/runtime/boundary/IErgebnis.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/checking/FormaleFehler.h"

#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// A finding of the formal check. In its text, "<fieldName>" still stands for the field.
struct FormalError {
    std::string_view key;
    std::string text;
    bool logged = true; ///< Whether the log mentions it, too.
};

/// Reports formal errors under the rule "formalePruefung", provided that the run asks for errors at all.
class FormalErrorReporter {
public:
    /// `pluvTexte` chooses the wording for pre-filled data.
    FormalErrorReporter(IErgebnis& ergebnis, const IDaten& daten, const ValidationLogger& logger, Regelart regelart,
                        bool pluvTexte)
        : m_ergebnis(ergebnis), m_daten(daten), m_logger(logger),
          m_enabled(regelart == Regelart::FEHLER || regelart == Regelart::ALLE), m_pluvTexte(pluvTexte) {}

    bool isEnabled() const { return m_enabled; }

    FormalError describe(std::string_view key, FormalerFehlerId id,
                         std::initializer_list<Platzhalter> platzhalter = {}) const;
    void report(const IIdentifier& feld, const FormalError& error,
                Fehlerkategorie kategorie = Fehlerkategorie::WERT_FEHLER) const;

private:
    IErgebnis& m_ergebnis;
    const IDaten& m_daten;
    const ValidationLogger& m_logger;
    bool m_enabled;
    bool m_pluvTexte;
};

} // namespace ombrelrules_45_0
