#pragma once

#include "rules/runtime/boundary/IIdentifier.h"

#include <cstdint>
#include <string>

namespace ombrelrules_45_0 {

enum class Fehlerkategorie : std::uint32_t {
    AUSLASSUNGS_FEHLER = 0, ///< Something is missing.
    WERT_FEHLER = 1,        ///< A value is wrong.
};

/// Which of the three operations of `IErgebnis` received a result.
enum class Meldungsart : std::uint32_t { Fehler = 0, Hinweis = 1, Info = 2 };

/// Receives the results of one validation, from one thread.
///
/// A result has the key of its rule ("formalePruefung" for the formal check), an error id, the field instance that it
/// is reported on and a German text. `beteiligte` are the instances that the rule refers to, and `unbestimmte` those
/// among them whose key no repetition carries; the runtime leaves `weitere` empty. All identifiers are borrowed for the
/// duration of the call.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                         const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                         const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                            const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                            const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) = 0;
    virtual void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                           const std::string& text, Fehlerkategorie kategorie, const IdentifierMenge& beteiligte,
                           const IdentifierMenge& weitere, const IdentifierMenge& unbestimmte) = 0;

    /// How many results of the category have been recorded so far.
    virtual std::int32_t getAnzahl(Fehlerkategorie kategorie) const = 0;
};

} // namespace ombrelrules_45_0
