#pragma once

#include "rules/runtime/boundary/IErgebnis.h"
#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/checking/FormalerFehlerId.h"
#include "rules/runtime/engine/RuntimeController.h"

#include <exception>

namespace ombrelrules_45_0 {

/// What a rule is handed: the library, and the means to report. A rule first calls `setzeRegel`, then `addFehler` for
/// each iteration state at which its condition holds, and `addAuswertungsFehler` if a std::runtime_error stops it.
class MainValidatorController final : public RuntimeController {
public:
    /// The store must have its data set.
    using RuntimeController::RuntimeController;

    /// Findings belong to this rule from now on. They name the USB of their iteration state or, with `eigeneUsb`, the
    /// one that the data delivered for it.
    void setzeRegel(std::string_view regel, Regelart art, bool eigeneUsb);

    /// Reports on the instance of a field at `zustand`, with the placeholders of the text filled; see FindingText.
    void addFehler(const std::string& feldname, const IterationState& zustand, const std::string& fehlercode,
                   std::string_view fehlertext);
    /// Reports that the rule could not be evaluated. The text of the exception is taken as it stands.
    void addAuswertungsFehler(const std::string& feldname, const IterationState& zustand, const std::string& fehlercode,
                              const std::exception& fehler);
    /// Reports a value as the formal check does, and like it makes the instance not relevant.
    void meldeFormalenFehler(const std::string& feldname, const IterationState& zustand, std::string_view schluessel,
                             FormalerFehlerId fehlerId, Fehlerkategorie kategorie);
    void regelWirdNichtAusgewertet(const std::string& grund) override;

    std::string ersetzePlatzhalter(std::string_view text, const IterationState& zustand) const;

    /// Asks the calling application. Throws ValidatorException when it has no such condition, or when that throws.
    Pruefergebnis pruefeApplikationsbedingung(const std::string& name, const RtInternalIdentifier& feld) const;

    /// Turns the run into a partial validation. To be called once, between the formal check and the rules.
    void bestimmeIterationMask();

private:
    void fuegeErgebnisEin(const std::string& feldname, const IterationState& zustand, const std::string& fehlercode,
                          const std::string& text);
    std::set<RtExternalIdentifier> ermittleBeteiligteFelder(const IterationState& zustand) const;
    [[noreturn]] void logAndThrow(const std::string& meldung) const;

    std::string m_regel;
    Regelart m_regelart = Regelart::FEHLER;
    bool m_eigeneUsb = false;
};

} // namespace ombrelrules_45_0
